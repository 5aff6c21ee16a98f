#include "TSurveyDateTimeEdit.h"

#include "SurveyDateTime.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zandavo {

namespace {

// Below any survey: the value that stands for "no date".
const QDateTime kEmpty(QDate(1900, 1, 1), QTime(0, 0));

} // namespace

TSurveyDateTimeEdit::TSurveyDateTimeEdit(QWidget *parent) : QDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm"));
    setMinimumDateTime(kEmpty);
    // A blank, since an empty special text means "none".
    setSpecialValueText(QStringLiteral(" "));
    setDateTime(kEmpty);
}

double TSurveyDateTimeEdit::DayCount() const
{
    if (IsEmpty())
        return 0;
    const QDateTime value = dateTime();
    const QDate d = value.date();
    const QTime t = value.time();
    return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

void TSurveyDateTimeEdit::SetDayCount(double days)
{
    if (days <= 0) {
        Clear();
        return;
    }
    const TDateTimeParts p = DecodeDateTime(days);
    const QDateTime value(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second));
    setDateTime(value.isValid() && value > kEmpty ? value : kEmpty);
}

void TSurveyDateTimeEdit::keyPressEvent(QKeyEvent *event)
{
    const bool erase = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (erase && (IsEmpty() || lineEdit()->selectedText() == lineEdit()->text())) {
        Clear();
        lineEdit()->selectAll();
        return;
    }
    if (IsEmpty() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        setDateTime(QDateTime::currentDateTime());
        selectAll();
    }
    QDateTimeEdit::keyPressEvent(event);
}

void TSurveyDateTimeEdit::stepBy(int steps)
{
    if (IsEmpty()) {
        setDateTime(QDateTime::currentDateTime());
        return;
    }
    QDateTimeEdit::stepBy(steps);
}

} // namespace zandavo
