/*
 * Keeps the box's value in m_value, apart from its text. Typed updates the value from any text
 * that reads whole without rewriting it, and Left either shows the value in m_format or marks the
 * text refused while keeping the previous value. ShowForms rebuilds the placeholder, tooltip and
 * minimum width whenever the format, the locale or the refused state changes.
 */
#include "TSurveyDateTimeEdit.h"

#include "SurveyDateTime.h"
#include "TDateText.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace zandavo {

TSurveyDateTimeEdit::TSurveyDateTimeEdit(QWidget *parent, bool withTime)
    : QLineEdit(parent),
      m_format(withTime ? QStringLiteral("yyyy-MM-dd HH:mm") : QStringLiteral("yyyy-MM-dd")),
      m_withTime(withTime)
{
    // textEdited fires only for the user's edits, not for setText, so ShowValue never feeds back
    // into Typed.
    connect(this, &QLineEdit::textEdited, this, &TSurveyDateTimeEdit::Typed);
    connect(this, &QLineEdit::editingFinished, this, &TSurveyDateTimeEdit::Left);
    ShowForms();
}

void TSurveyDateTimeEdit::Clear()
{
    m_value = QDateTime();
    SetRefused(false);
    ShowValue();
}

void TSurveyDateTimeEdit::setDateTime(const QDateTime &value)
{
    const QDateTime wanted = value.isValid() ? value : QDateTime();
    // A refused box falls through even for the same value, so its text is replaced, the red frame
    // goes and the signal is emitted.
    if (wanted == m_value && !m_refused)
        return; // the text being typed stays as it is
    SetRefused(false);
    m_value = wanted;
    ShowValue();
    emit dateTimeChanged(m_value);
}

double TSurveyDateTimeEdit::DayCount() const
{
    // The empty box gives 0, which SetDayCount turns back into an empty box.
    if (IsEmpty())
        return 0;
    const QDate d = m_value.date();
    const QTime t = m_value.time();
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
    // Parts that make no valid date or time empty the box, and Clear emits no signal.
    if (value.isValid())
        setDateTime(value);
    else
        Clear();
}

void TSurveyDateTimeEdit::SetDisplayFormat(const QString &format)
{
    m_format = format;
    ShowForms();
    ShowValue();
}

void TSurveyDateTimeEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        ShowForms();
}

void TSurveyDateTimeEdit::Typed(const QString &text)
{
    // The value follows a text that reads whole; the text itself is the user's until leaving.
    SetRefused(false);
    const auto read = TDateText::Read(text, locale(), m_withTime, QDate::currentDate().year());
    // Unreadable text leaves the previous value, and no signal is emitted for an unchanged value.
    if (!read || *read == m_value)
        return;
    m_value = *read;
    emit dateTimeChanged(m_value);
}

void TSurveyDateTimeEdit::Left()
{
    const auto read = TDateText::Read(text(), locale(), m_withTime, QDate::currentDate().year());
    // The unreadable text stays in the box so the user can correct it.
    if (!read) {
        SetRefused(true);
        return;
    }
    if (*read != m_value) {
        m_value = *read;
        emit dateTimeChanged(m_value);
    }
    // Rewritten even when unchanged, so an accepted text in another form appears in m_format.
    ShowValue();
}

void TSurveyDateTimeEdit::SetRefused(bool refused)
{
    if (refused == m_refused)
        return;
    m_refused = refused;
    setStyleSheet(refused ? QStringLiteral("QLineEdit { border: 2px solid #d00000; }") : QString());
    // The tooltip depends on m_refused, so it is rebuilt.
    ShowForms();
}

void TSurveyDateTimeEdit::ShowValue()
{
    setText(m_value.isValid() ? m_value.toString(m_format) : QString());
}

void TSurveyDateTimeEdit::ShowForms()
{
    // The locale's form as the placeholder, every form the box reads in its tooltip; the box is
    // wide enough for its value and its placeholder.
    const QString time = m_withTime ? QStringLiteral(" HH:mm") : QString();
    const QString local = TDateText::LocaleDateForm(locale()) + time;
    // When the locale's form equals the display format, the tooltip names it once.
    const QString forms = local == m_format ? m_format : tr("%1 or %2").arg(local, m_format);
    setPlaceholderText(local);
    setToolTip(
        m_refused
            ? tr("\"%1\" is no date: type it as %2. The previous date is kept.").arg(text(), forms)
            : tr("Type the date as %1.").arg(forms));
    const QFontMetrics metrics = fontMetrics();
    const int widest =
        std::max(metrics.horizontalAdvance(local),
                 metrics.horizontalAdvance(
                     QDateTime(QDate(2000, 12, 28), QTime(23, 59)).toString(m_format)));
    // The width fits the wider of the placeholder and a fixed sample date-time in m_format, plus
    // three average characters.
    setMinimumWidth(widest + 3 * metrics.averageCharWidth());
}

} // namespace zandavo
