// What the survey editor shows is readable: every cell, title and panel caption whole at every zoom
// step, the user's points grid width kept through the zoom, and verdicts that say why.

#include "SurveyEditorFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace zandavo::test {
namespace {

// One stored survey of every course type.
const std::pair<const char *, TElementType> kSurveys[] = {
    {"survey/classic-slalom-polar.lines", etClassicSlalomCourse},
    {"survey/classic-slalom8-3stations.lines", etClassicSlalomCourse8},
    {"survey/disabled-slalom-stations12.lines", etDisabledSlalomCourse},
    {"survey/disabled-slalom8-stations13.lines", etDisabledSlalomCourse8},
    {"survey/audio-slalom-stations23.lines", etAudioSlalomCourse},
    {"survey/classic-jump-xy.lines", etClassicJumpCourse},
    {"survey/ski-flying-gps.lines", etSkiFlyingCourse},
    {"survey/disabled-jump-3stations.lines", etDisabledJumpCourse},
    {"survey/trick-polar.lines", etClassicTrickCourse},
    {"survey/barefoot-jump-stations12.lines", etBarefootJumpCourse},
    {"survey/cableski-3stations.lines", etCableskiCourse},
    {"survey/cableski4-polar.lines", etCableskiCourse4},
    {"survey/video-jump-xy.lines", etVideoJump},
    {"survey/barefoot-video-jump-polar.lines", etBarefootVideoJump},
    {"survey/direct-tables.lines", etDirectMethodTables},
    {"survey/indirect-tables-3stations.lines", etIndirectMethodTables},
};

// Measured the way Qt draws: a cell's text gets the cell's rectangle less the focus frame margin
// and a pixel on each side; a header's caption gets its section less the header margin each side.
void ExpectWholeTexts(const TzqStringGrid *grid, const std::string &where)
{
    const QFontMetrics metrics = grid->fontMetrics();
    const int textMargin =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const int headerMargin =
        2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    const TStringGridModel *model = grid->GridModel();
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (grid->IsColumnHidden(c))
            continue;
        if (c > 0) {
            const QString title = grid->Cells(c, 0);
            EXPECT_LE(grid->horizontalHeader()->fontMetrics().horizontalAdvance(title)
                          + headerMargin,
                      grid->horizontalHeader()->sectionSize(c - 1))
                << where << " title " << title.toStdString();
        }
        for (int r = 1; r < grid->RowCount(); ++r) {
            if (c == 0) {
                const QString label = grid->Cells(0, r);
                ASSERT_LE(grid->verticalHeader()->fontMetrics().horizontalAdvance(label)
                              + headerMargin,
                          grid->verticalHeader()->width())
                    << where << " label " << label.toStdString();
                continue;
            }
            const QString text = model->DisplayText(c, r);
            const QRect cell = grid->visualRect(model->IndexOf(c, r));
            ASSERT_LE(metrics.horizontalAdvance(text), cell.width() - textMargin)
                << where << " cell " << c << "," << r << " \"" << text.toStdString() << "\"";
            // Numbers are right-aligned by the view, not by leading blanks.
            ASSERT_FALSE(text.startsWith(QLatin1Char(' '))) << where;
        }
    }
}

// Every shown caption, list and button of the options panel is at least as wide as it wants.
void ExpectWholePanel(QWidget *panel, const std::string &where)
{
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(panel))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << where << " label " << label->text().toStdString();
        } else if (auto *edit = qobject_cast<QLineEdit *>(w);
                   edit && !edit->parent()->inherits("QAbstractSpinBox")) {
            // A distance box shows its whole number (the frame and text margins take 8 pixels).
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text().trimmed()) + 8,
                      edit->width())
                << where << " " << edit->objectName().toStdString();
        } else if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width())
                << where << " " << w->objectName().toStdString();
        }
    }
}

TEST_F(SurveyEditorTest, EveryCourseModeAndZoomShowsWholeTextsAndCaptions)
{
    for (const auto &[file, kind] : kSurveys) {
        Open(kind, FixtureLines(file));
        window->resize(1366, 768);
        auto *modes = Find<QComboBox>("ModeHomoBox");
        const bool tables = kind == etDirectMethodTables;
        for (int mode = tables ? hmTables : hmPolar; mode <= (tables ? hmTables : hmGPS); ++mode) {
            if (!tables)
                modes->setCurrentIndex(mode);
            for (int zoom = 0; zoom < 4; ++zoom) {
                QApplication::processEvents();
                const std::string where = std::string(file) + " mode " + std::to_string(mode)
                                          + " font " + std::to_string(editor->FontSize());
                ExpectWholeTexts(Points(), where + " points");
                ExpectWholeTexts(Mesures(), where + " measures");
                ExpectWholePanel(Find<QWidget>("PanelOptions"), where);
                if (HasFailure())
                    return;
                editor->ZoomIn();
            }
            editor->ZoomReset();
        }
    }
}

TEST_F(SurveyEditorTest, ZoomInAndBackKeepsTheChosenPointsGridWidth)
{
    store.WriteString("Window/StringGridPoints_Width", "400");
    Open(etClassicSlalomCourse, FixtureLines("survey/classic-slalom-polar.lines"));
    QApplication::processEvents();
    EXPECT_EQ(Points()->width(), 400);
    const int panel = Find<QWidget>("PanelOptionsScroll")->width();
    // At 16 points the grid wants more room than the window has: it is squeezed on screen only.
    for (int i = 0; i < 3; ++i) {
        editor->ZoomIn();
        QApplication::processEvents();
    }
    EXPECT_EQ(editor->FontSize(), 16);
    editor->ZoomReset();
    QApplication::processEvents();
    EXPECT_EQ(Points()->width(), 400);
    EXPECT_EQ(Find<QWidget>("PanelOptionsScroll")->width(), panel);
    editor->hide();
    EXPECT_EQ(store.ReadString("Window/StringGridPoints_Width", ""), "400");
}

TEST_F(SurveyEditorTest, WithoutAChosenWidthThePointsGridTakesWhatItsColumnsWant)
{
    Open(etClassicSlalomCourse8, FixtureLines("survey/classic-slalom8-3stations.lines"));
    QApplication::processEvents();
    ASSERT_FALSE(Points()->IsColumnHidden(7)); // "Circle"
    EXPECT_EQ(Points()->width(), editor->PointsGridWantedWidth());
    EXPECT_EQ(Points()->horizontalScrollBar()->maximum(), 0);
    editor->ZoomIn();
    editor->ZoomReset();
    editor->hide();
    // Nothing was chosen, so nothing is stored: the next survey gets its own columns' width.
    EXPECT_EQ(store.ReadString("Window/StringGridPoints_Width", "none"), "none");
}

TEST_F(SurveyEditorTest, AUnitTheListDoesNotOfferStillShows)
{
    Open(etDisabledJumpCourse, FixtureLines("survey/disabled-jump-3stations.lines"));
    EXPECT_EQ(Find<QComboBox>("AngleUnitBox")->currentText(), "Radians");
    EXPECT_FALSE(editor->GetModified());
}

// A slalom surveyed in X,Y at level Ranking: S3 half a metre long, buoy 1 six centimetres out.
std::vector<std::string> RankingSlalomLines()
{
    std::vector<std::string> lines = {"TypeHomo=Ranking", "Stations=XY", "Unit=Grades",
                                      "UseBuoyRadius=0"};
    const char *points[] = {"G1=0;1.25",
                            "G2=0;-1.25",
                            "G3=259;1.25",
                            "G4=259;-1.25",
                            "S1=27;11.5",
                            "S2=68;-11.5",
                            "S3=109.5;11.5",
                            "S4=150;-11.5",
                            "S5=191;11.5",
                            "S6=232;-11.5",
                            "B 1=27;1.21",
                            "B 2=27;-1.15",
                            "B 3=68;1.15",
                            "B 4=68;-1.15",
                            "B 5=109;1.15",
                            "B 6=109;-1.15",
                            "B 7=150;1.15",
                            "B 8=150;-1.15",
                            "B 9=191;1.15",
                            "B10=191;-1.15",
                            "B11=232;1.15",
                            "B12=232;-1.15",
                            "PG1=-55;1.15",
                            "PG2=-55;-1.15",
                            "PG3=314;1.15",
                            "PG4=314;-1.15",
                            "Cam1=-75;0",
                            "Cam2=334;0",
                            "Tr1=43.16038802;41.679502228",
                            "Tr2=215.83961198;-41.679502228"};
    for (const char *point : points)
        lines.push_back(std::string(point) + ";;;;");
    return lines;
}

TEST_F(SurveyEditorTest, FlaggedMesuresExplainThemselvesAndF8ReachesEachOne)
{
    Open(etClassicSlalomCourse, RankingSlalomLines());
    TStringGridModel *model = Mesures()->GridModel();
    std::vector<int> flagged;
    for (int r = 1; r < Mesures()->RowCount(); ++r) {
        if (model->CellBackground(1, r).isValid())
            flagged.push_back(r);
    }
    ASSERT_GE(flagged.size(), 2u);

    // Each coloured value says what it was compared with; the guide buoy names its line.
    QStringList hints;
    for (int r : flagged) {
        const QString hint = model->data(model->IndexOf(1, r), Qt::ToolTipRole).toString();
        EXPECT_TRUE(hint.contains("limits of level Ranking List & record: ")) << hint.toStdString();
        hints << hint;
    }
    EXPECT_TRUE(hints.join('\n').contains(
        "Ranking: 0.050 m from the line B1-B11 of the guide buoys, allowed 0.040 m"))
        << hints.join('\n').toStdString();
    EXPECT_TRUE(hints.join('\n').contains("41.500 m is above the limits"));

    // F8 from the top visits every coloured row in order and comes round; Shift+F8 goes back.
    Mesures()->setFocus();
    Mesures()->SetCurrentCell(1, 1);
    std::vector<int> reached;
    for (std::size_t i = 0; i <= flagged.size(); ++i) {
        QTest::keyClick(Mesures(), Qt::Key_F8);
        reached.push_back(Mesures()->Row());
    }
    std::vector<int> expected = flagged;
    if (flagged.front() == 1)
        std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    expected.push_back(expected.front());
    EXPECT_EQ(reached, expected);
    QTest::keyClick(Mesures(), Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(Mesures()->Row(), expected[expected.size() - 2]);
    // The keys act from the points grid too.
    Points()->setFocus();
    QTest::keyClick(Points(), Qt::Key_F8);
    EXPECT_EQ(Mesures()->Row(), expected.back());
}

TEST_F(SurveyEditorTest, BuoyColumnsSayTheirUnitAndShowNegativeValues)
{
    std::vector<std::string> lines = RankingSlalomLines();
    lines[1] = "Stations=Polar";
    // A negative sight height from a damaged file; a tower's height of 3.5 m.
    *std::find(lines.begin(), lines.end(), "S1=27;11.5;;;;") = "S1=10;20;;-0.03;0.22;";
    *std::find(lines.begin(), lines.end(), "Tr1=43.16038802;41.679502228;;;;") = "Tr1=10;40;;3.5;;";
    Open(etClassicSlalomCourse, lines);
    TStringGridModel *model = Points()->GridModel();
    for (int c : {4, 5}) {
        const QString hint = model->headerData(c - 1, Qt::Horizontal, Qt::ToolTipRole).toString();
        EXPECT_TRUE(hint.contains("centimetres")) << c;
        EXPECT_TRUE(hint.contains("below 1 is taken as metres")) << c;
    }
    EXPECT_EQ(Points()->Cells(4, 0), QString::fromUtf8("\xC3\x98 Buoy"));
    EXPECT_EQ(Points()->Cells(5, 0), "Sight Hght");
    EXPECT_EQ(Cell(5, "S1"), "-3.0");
    EXPECT_TRUE(model->CellBackground(5, Row("S1")).isValid());
    // A camera's height is no sight height of a buoy: metres, coloured only below 1 m or above
    // 30 m, as the row's and the column's hints say.
    EXPECT_EQ(Cell(5, "Tr1"), "3.50");
    EXPECT_FALSE(model->CellBackground(5, Row("Tr1")).isValid());
    EXPECT_TRUE(model->CellHint(5, Row("Tr1")).contains("in metres"));
    EXPECT_TRUE(model->headerData(4, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains("cameras and towers, their height above the water in metres"));
}

} // namespace
} // namespace zandavo::test
