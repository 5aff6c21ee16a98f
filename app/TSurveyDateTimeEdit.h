#pragma once

#include <QDateTimeEdit>

namespace zandavo {

// A date-and-time box that may be empty: the survey date of an element that has none yet. The
// empty state shows no text; Delete or Backspace over the whole text empties the box, and typing
// or stepping in an empty box starts from the current date and time.
class TSurveyDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit TSurveyDateTimeEdit(QWidget *parent = nullptr);

    bool IsEmpty() const { return dateTime() == minimumDateTime(); }
    void Clear() { setDateTime(minimumDateTime()); }

    // The survey date-time as days since 30 December 1899 (0 for the empty box), and back.
    double DayCount() const;
    void SetDayCount(double days);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void stepBy(int steps) override;
};

} // namespace zandavo
