#pragma once

#include <QDialog>
#include <QSet>

namespace zandavo {

class TFormH;
class TzqStringGrid;

// The audio slalom rope deviations dialog: for nine rope lengths the centre widths measured left
// and right of the boat's centre line, checked against 0.98 m to 1.04 m, with a drawing of where
// they are measured. The widths go back into the survey element when the dialog closes.
class TFormAudioSlalomRopes : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kLeftColumn = 1;
    static constexpr int kRightColumn = 2;

    TFormAudioSlalomRopes(TFormH &editor, QWidget *parent = nullptr);
    ~TFormAudioSlalomRopes() override;

    TzqStringGrid *Grid() const { return m_grid; }

protected:
    void done(int result) override;

private:
    void GridChangeCells(int left, int top, int colCount, int rowCount);
    void Highlight(int col, int row);

    TFormH &m_editor;
    TzqStringGrid *m_grid = nullptr;
    QSet<int> m_changed; // row * 8 + column of the cells the user changed
};

} // namespace zandavo
