#pragma once

#include <QPointer>

#include "SurveyElement.h"
#include "SurveyResults.h"
#include "TFormElement.h"

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QVBoxLayout;

namespace zandavo {

class TSurveyDateTimeEdit;
class TzqStringGrid;
class TFormCorrections;

// The editor of the survey elements (courses and meter tables): the options panel on the left,
// the points grid in which readings are typed, and the measures grid in which the results of the
// course appear as the user types. It holds the element's data as a TSurveyElement, the one copy
// the computation, the dialogs and the print work on.
//
// Every change of data marks the element modified (the slalom variant excepted: it is not stored)
// and, where results depend on it, recalculates at once. The grids are updated cell by cell:
// only the cells whose text or colour changed are written.
class TFormH : public TFormElement
{
    Q_OBJECT

public:
    TFormH(THomologationElement *element, QWidget *pane, TCourseType courseType);
    ~TFormH() override;

    // The element interface.
    void ScaleZoom(long double ratio) override;
    void LoadFromLines(const std::vector<std::string> &lines) override;
    void SaveToLines(std::vector<std::string> &lines) override;
    void DropFile(const QString &fileName) override;
    void ResetPanelSizes(int pixelsPerInch) override;
    void LoadSettings() override;
    void SaveSettings() override;
    void CalcBestStations() override;
    void ShowSketch() override;
    void PrintTo(THomologationPrint &page) override;
    void PrintSketch(TPrintTarget target, const QString &pdfFileName) override;
    // The reading goes to the current row (the point number is not used); a reading that would
    // replace a filled cell asks first.
    QString ReceiveReading(int pointNumber, char verticalMode, long double horizontalAngle,
                           long double verticalAngle, long double slopeDistance,
                           long double horizontalDistance) override;
    TTheoNeeds ReadingNeeds() const override;
    void MoveToNextReadingRow() override;

    TSurveyElement &Survey() { return m_survey; }
    const TSurveyElement &Survey() const { return m_survey; }
    // The editor's own caption, which its dialogs and the sketch window take as their title.
    static QString Caption() { return tr("Homologation"); }

    TzqStringGrid *PointsGrid() const { return m_points; }
    TzqStringGrid *MesuresGrid() const { return m_mesures; }
    // Catalogue index of the point of a points-grid row (0 for the header row), and back (-1).
    int PointOfRow(int row) const;
    int RowOfPoint(int point) const;

    // Recomputes what depends on changed data, then shows it (does nothing while nothing changed).
    void Recalculate();

    // The buttons of the options panel.
    void EditBuoyDiameters(TPointKind kind);
    void EditCableskiRopesAndSpeeds();
    void EditAudioSlalomRopes();
    // What the buoy diameter dialog's "Ok" does: diameter and sight height in centimetres for every
    // buoy of the kind.
    void SetBuoyDiameters(TPointKind kind, long double diameterCm, long double sightHeightCm);
    // The station diagnostic listing in a message box (double-click on the options panel).
    void ShowStationListing();
    // The window that says how to fix the course (corrections, setting-out, comparison).
    void ShowCorrections();
    TFormCorrections *CorrectionsWindow() const;

    // "Next flagged measure" (F8) and "Previous flagged measure" (Shift+F8): the measures grid
    // goes to the next (previous) row whose value is coloured, round past the end.
    void NextFlaggedMesure();
    void PreviousFlaggedMesure();

    // Width of the points grid with every visible column whole, frame and scroll bar included.
    int PointsGridWantedWidth() const;

signals:
    // Positions or drawing options changed: an open sketch window repaints.
    void SketchChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CreatePanel();
    void CreateListSections(QVBoxLayout *layout);
    void CreateAxisSection(QVBoxLayout *layout);
    void CreateDirectionSections(QVBoxLayout *layout);
    void CreateDistancesSection(QVBoxLayout *layout);
    void CreateBuoySection(QVBoxLayout *layout);
    void CreateSurveyFields(QVBoxLayout *layout);
    void ConnectPanel();
    void CreateGrids();
    // Marks the point name of the current row (where an instrument reading goes).
    void MarkCurrentRow();

    // Refresh after loading: every control from the data, both grids filled, first results.
    void Refresh();
    void SetCourseTypeVisibility();
    void SetModeVisibility();
    void SetUpPointColumns();
    void FillPointRows();
    void FillDistanceBoxes();
    void ShowResults();
    void ShowMesures(const TResultsTable &table);
    void ShowCircles();
    void ShowAxis();
    void ShowCalculatedDistances(const TResultsTable &table);
    void SetPointHighlight(int row, int column);
    bool RowNamesPoint(int row, const QString &text) const;
    bool StringGridPointsPasteCheck(int left, int top, QList<QStringList> &rows);
    void ShowMarkCount();
    void SizeRows(TzqStringGrid *grid);
    void FitPointColumns(bool growOnly);
    void FitMesureColumns();
    void FitPanel();
    void ApplyPointsWidth();
    void MoveToFlaggedMesure(int step);
    void ApplyDefaultDiameters();
    void SetDateIfEmpty();
    void Changed();

    // Control handlers.
    void StringGridPointsChangeCells(int left, int top, int colCount, int rowCount);
    void LevelBoxChange(int index);
    void CalcModeBoxChange(int index);
    void ModeHomoBoxChange(int index);
    void AngleUnitBoxChange(int index);
    void XAxisBoxChange(int index);
    void SlalomVariantBoxChange(int index);
    void JumpDirectionBoxChange(int index);
    void CableDirectionBoxChange(int index);
    void BuoyRadiusBoxClick(bool checked);
    void DistanceEditChange(int box);
    void DistanceEditExit(int box);
    void InstrumentEditExit(int box);
    void FillInstrumentBoxes();
    void ShowInstrumentWarning();
    void DateTimeSurveyChange();
    void MemoCommentsChange();

    TSurveyElement m_survey;
    // The user's decimal separator: every number the editor shows uses it, as its print does.
    char m_decimal = '.';
    qsizetype m_shownMarkCount = -1; // marked cells the status line last told of
    std::vector<int> m_rowPoint{0};  // catalogue index of each points-grid row
    int m_markedRow = 0;             // points-grid row whose name is marked as current
    std::vector<int> m_shownMesures; // measure of each measures-grid row, as last shown
    TResultsTable m_shownResults;    // texts and colours the measures grid shows
    bool m_loaded = false;
    // The points grid width the user chose, at 100 % zoom; 0 while none was chosen (the grid then
    // gets the width its columns want).
    int m_pointsWidth = 0;
    bool m_pointsWidthApplied = false;

    // Options panel.
    QScrollArea *m_panelScroll = nullptr;
    QWidget *m_panel = nullptr;
    QWidget *m_levelSection = nullptr;
    QComboBox *m_levelBox = nullptr;
    QWidget *m_calcModeSection = nullptr;
    QComboBox *m_calcModeBox = nullptr;
    QWidget *m_modeSection = nullptr;
    QComboBox *m_modeBox = nullptr;
    QWidget *m_unitSection = nullptr;
    QComboBox *m_unitBox = nullptr;
    QFrame *m_axisPanel = nullptr;
    QLabel *m_axisCaption = nullptr;
    QLabel *m_axisText = nullptr;
    QComboBox *m_xAxisBox = nullptr;
    QComboBox *m_variantBox = nullptr;
    QWidget *m_jumpSection = nullptr;
    QComboBox *m_jumpBox = nullptr;
    QWidget *m_cableSection = nullptr;
    QComboBox *m_cableBox = nullptr;
    QPushButton *m_ropesSpeedsButton = nullptr;
    QPushButton *m_audioRopesButton = nullptr;
    QWidget *m_distancesSection = nullptr;
    // In panel order St1-St2, St2-St3, St1-St3; see kDistanceSlot for the stored index.
    std::array<QLabel *, 3> m_distanceLabels{};
    std::array<QLineEdit *, 3> m_distanceEdits{};
    QWidget *m_calculatedSection = nullptr;
    std::array<QLabel *, 3> m_calculatedValues{};
    QWidget *m_buoySection = nullptr;
    QCheckBox *m_buoyRadiusBox = nullptr;
    // X,Y: the instrument's position (X, Y), from which the buoy radius is added.
    QWidget *m_instrumentSection = nullptr;
    std::array<QLineEdit *, 2> m_instrumentEdits{};
    QPushButton *m_guideButton = nullptr;
    QPushButton *m_slalomButton = nullptr;
    QPushButton *m_gateButton = nullptr;
    QPushButton *m_jumpBoxButton = nullptr;
    TSurveyDateTimeEdit *m_dateTime = nullptr;
    QPlainTextEdit *m_comments = nullptr;

    // Grids.
    QSplitter *m_splitter = nullptr;
    TzqStringGrid *m_points = nullptr;
    TzqStringGrid *m_mesures = nullptr;
    QAction *m_nextFlaggedAction = nullptr;
    QAction *m_previousFlaggedAction = nullptr;
    QPointer<TFormCorrections> m_correctionsWindow;
};

} // namespace zandavo
