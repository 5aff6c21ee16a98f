#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

namespace zandavo {

class TFormH;
class TzqStringGrid;

// The cableski ropes and speeds dialog: the three cable heights and three timed lengths of a
// cableski survey, with the rope lengths to set for the mean cable height and the times of the
// standard speeds over each timed length. The values belong to the survey element of the editor
// that opens it; the dialog keeps none of its own.
class TFormTsk : public QDialog
{
    Q_OBJECT

public:
    // Fields in the order Height A, B, C, Slalom Axe1-Axe2, Jump C1-C2, Jump C3-C4.
    static constexpr int kFieldCount = 6;

    // Opening writes the default timed lengths into the element without marking it modified.
    TFormTsk(TFormH &editor, QWidget *parent = nullptr);
    ~TFormTsk() override;

    QLineEdit *Field(int index) const { return m_fields[index]; }
    TzqStringGrid *RopesGrid() const { return m_ropes; }
    TzqStringGrid *SpeedsGrid() const { return m_speeds; }

    // "Print" (to the selected printer) and "PDF..." (to a file chosen in the save dialog): the
    // fields and both tables as shown. Errors are shown in a message box.
    void PrintTables(bool toPdf);

protected:
    void done(int result) override;

private:
    long double &Value(int field) const;
    void FieldChange();
    void FieldExit(int field);
    void FillTables();

    TFormH &m_editor;
    std::array<QLineEdit *, kFieldCount> m_fields{};
    TzqStringGrid *m_ropes = nullptr;
    TzqStringGrid *m_speeds = nullptr;
};

} // namespace zandavo
