#pragma once

#include <QDateTime>
#include <QLineEdit>

namespace zandavo {

// A date (or date-and-time) box that may be empty: the survey date of an element, the date fields
// of the dossier forms. It reads what is typed by the one date rule of TDateText: the locale's
// short form, day/month/year and ISO dates, each with a time where the box has one. While typing,
// a text that reads as a date becomes the value and nothing rewrites the text; on leaving, the
// text is shown in the box's own form, or, when it is no date, the box is framed in red and says
// so in its tooltip while the previous value stays.
class TSurveyDateTimeEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TSurveyDateTimeEdit(QWidget *parent = nullptr, bool withTime = true);

    bool IsEmpty() const { return !m_value.isValid(); }
    // Empties the box (no signal).
    void Clear();

    QDateTime dateTime() const { return m_value; }
    QDate date() const { return m_value.date(); }
    // Sets the value (an invalid one empties the box); dateTimeChanged when it changes.
    void setDateTime(const QDateTime &value);
    void setDate(const QDate &date)
    {
        setDateTime(date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime());
    }

    // The survey date-time as days since 30 December 1899 (0 for the empty box), and back.
    double DayCount() const;
    void SetDayCount(double days);

    // The form the box shows its value in ("yyyy-MM-dd HH:mm" by default; the older dossiers
    // show "dd/MM/yyyy").
    void SetDisplayFormat(const QString &format);
    // Whether the text left in the box was no date.
    bool IsRefused() const { return m_refused; }

signals:
    void dateTimeChanged(const QDateTime &value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void Typed(const QString &text);
    void Left();
    void SetRefused(bool refused);
    void ShowValue();
    void ShowForms();

    QDateTime m_value;
    QString m_format;
    bool m_withTime;
    bool m_refused = false;
};

} // namespace zandavo
