#include "SurveyEditorFixture.h"

#include "PointsHomo.h"
#include "SurveyPointsTable.h"
#include "TFormBuoyDiam.h"
#include "TSurveyDateTimeEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <algorithm>

namespace zandavo::test {
namespace {

using TKind = TScriptedDialogs::TKind;

// The readings of the three-station slalom fixture, by point name.
struct TFixtureReading {
    QString name;
    std::array<QString, 3> reading;
};
std::vector<TFixtureReading> SlalomReadings()
{
    std::vector<TFixtureReading> readings;
    const std::vector<std::string> lines = FixtureLines("editor/classic-slalom-3stations.csv");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const QStringList fields = QString::fromStdString(lines[i]).split(QLatin1Char(';'));
        if (fields.size() == 4)
            readings.push_back({fields[0], {fields[1], fields[2], fields[3]}});
    }
    return readings;
}
// The station distances the fixture was read with: St1-St2, St2-St3, St1-St3.
const QStringList kSlalomDistances{"310.644", "251.794", "560.089"};

TEST_F(SurveyEditorTest, TypedReadingWithDecimalCommaRecalculatesAndReformats)
{
    Open(etClassicJumpCourse, FixtureLines("editor/classic-jump-polar.lines"));
    EXPECT_EQ(Mesures()->Cells(0, 0), "32 / 32");
    EXPECT_FALSE(CornerColoured());
    EXPECT_FALSE(editor->GetModified());

    // The 15 m end buoy moved half a metre away from the station.
    const int row = Row("15et");
    Type(2, row, "220,5477");
    EXPECT_EQ(Points()->Cells(2, row), "220.5477");
    EXPECT_EQ(ValueText(Survey().points[Survey().FindPoint("15et")].reading[1]), "220.5477");
    EXPECT_TRUE(editor->GetModified());
    EXPECT_NE(Mesures()->Cells(0, 0), "32 / 32");
    EXPECT_TRUE(CornerColoured());
    EXPECT_FALSE(ColouredMesures().isEmpty());

    // No digit: refused, the cell keeps its value; clearing is no reading and no edit.
    const int point = Survey().FindPoint("15et");
    Type(2, row, "abc");
    EXPECT_EQ(Points()->Cells(2, row), "220.5477");
    EXPECT_EQ(ValueText(Survey().points[point].reading[1]), "220.5477");
    Points()->SetCurrentCell(2, row);
    QTest::keyClick(Points(), Qt::Key_Delete);
    EXPECT_EQ(Points()->Cells(2, row), "");
    EXPECT_EQ(ValueText(Survey().points[point].reading[1]), "none");
    EXPECT_EQ(Survey().points[point].editCounters[1], 1);
}

// A typing slip the tolerant reading takes in part is marked with why until corrected; a
// spreadsheet row pasted with its point's name in front lands in the readings all the same.
TEST_F(SurveyEditorTest, TextNotReadWholeIsMarkedAndPastedNamesAreDropped)
{
    Open(etClassicSlalomCourse, {"Stations=1;2;3"});
    QSignalSpy status(editor, &TFormElement::StatusMessage);
    const int b1 = Row("B1");
    TStringGridModel *model = Points()->GridModel();
    Type(1, b1, "71.32O3");
    EXPECT_EQ(Points()->Cells(1, b1), "71.3200");
    EXPECT_EQ(model->CellBackground(1, b1), QColor(255, 255, 0));
    EXPECT_EQ(model->CellHint(1, b1), "Read as 71.32: the text after '71.32' was ignored");
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(status.last().at(0).toString().startsWith("1 cell was"))
        << status.last().at(0).toString().toStdString();
    Type(1, b1, "71.3203");
    EXPECT_FALSE(model->CellBackground(1, b1).isValid());
    EXPECT_EQ(model->CellHint(1, b1), "");
    EXPECT_EQ(status.last().at(0).toString(), "");

    struct TPaste {
        const char *situation;
        QString text;
        QStringList cells; // Station 1 to 3 of B2 afterwards
    };
    const TPaste pastes[] = {
        {"with the point name", "B2\t10\t20\t30\r\n", {"10.0000", "20.0000", "30.0000"}},
        {"without it", "11\t21\t31\r\n", {"11.0000", "21.0000", "31.0000"}},
        {"into a hidden column, refused", "12\t22\t32\t4\r\n", {"11.0000", "21.0000", "31.0000"}},
    };
    const int b2 = Row("B2");
    for (const TPaste &p : pastes) {
        dialogs.QueueAnswer(TDialogs::TAnswer::Cancel);
        QApplication::clipboard()->setText(p.text);
        Points()->setFocus();
        Points()->SetCurrentCell(1, b2);
        Points()->paste();
        QStringList cells;
        for (int c = 1; c <= 3; ++c)
            cells << Points()->Cells(c, b2);
        EXPECT_EQ(cells, p.cells) << p.situation;
    }
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel).size(), 1);
    EXPECT_EQ(dialogs.PendingAnswers(), 2);
}

// One huge typed number shows its start and leaves the column as wide as before once corrected;
// the circle column holds four integer digits.
TEST_F(SurveyEditorTest, AHugeNumberNeverWidensItsColumnForGood)
{
    Open(etClassicSlalomCourse, {"Stations=1;2;3"});
    const int b1 = Row("B1");
    const int before = Points()->ColWidths(1);
    Type(1, b1, "123456789012.5");
    EXPECT_LT(Points()->ColWidths(1), Points()->WantedColWidth(1));
    Type(1, b1, "1");
    EXPECT_EQ(Points()->ColWidths(1), before);
    const QFontMetrics metrics = Points()->fontMetrics();
    EXPECT_GE(Points()->ColWidths(7),
              metrics.horizontalAdvance("1000.000") + Points()->CellPadding());
}

// The editor opens on a cell that takes typing, and Enter goes on to the next such cell below,
// over a station's own reading.
TEST_F(SurveyEditorTest, OpensOnAnEditableCellAndEnterSkipsTheOthers)
{
    Open(etClassicSlalomCourse, {"Stations=1;2;3"});
    EXPECT_EQ(QPoint(Points()->Col(), Points()->Row()), QPoint(2, 1)); // Station 1 sights station 2
    Points()->setFocus();
    Points()->SetCurrentCell(2, 1);
    QTest::keyClick(Points(), Qt::Key_Return);
    EXPECT_EQ(Points()->Row(), 3) << "over station 2's own reading";
    Type(1, 2, "5");
    EXPECT_EQ(Points()->Row(), 3);
}

TEST_F(SurveyEditorTest, ThreeStationSlalomTypedFromFixture)
{
    Open(etClassicSlalomCourse);
    EXPECT_EQ(Survey().mode, hmPolar);
    EXPECT_EQ(Survey().surveyDateTime, 0);
    Find<QComboBox>("ModeHomoBox")->setCurrentIndex(hm3Stations);
    const char *boxes[] = {"EditDistance12", "EditDistance23", "EditDistance13"};
    for (int i = 0; i < 3; ++i)
        TypeInto(Find<QLineEdit>(boxes[i]), kSlalomDistances[i]);
    for (const TFixtureReading &r : SlalomReadings()) {
        const int row = Row(r.name.toLatin1().constData());
        ASSERT_GT(row, 0) << r.name.toStdString();
        for (int c = 0; c < 3; ++c) {
            if (!r.reading[c].isEmpty())
                Type(c + 1, row, r.reading[c]);
        }
    }
    EXPECT_NE(Survey().surveyDateTime, 0); // the first typed reading dates the survey
    EXPECT_FALSE(Find<TSurveyDateTimeEdit>("DateTimeSurvey")->IsEmpty());
    EXPECT_EQ(Mesures()->Cells(0, 0), "70 / 70");
    EXPECT_FALSE(CornerColoured());
    EXPECT_EQ(ColouredMesures(), QStringList());
    EXPECT_EQ(Find<QLabel>("LabelCalc12")->text(), "310.644");
    EXPECT_TRUE(editor->CanCalcBestStations());

    // Buoy 1 moved: read 0.05 grades further round from station 1.
    const int row = Row("B1");
    Type(1, row, QString::number(Cell(1, "B1").toDouble() + 0.05, 'f', 4));
    const QStringList coloured = ColouredMesures();
    EXPECT_FALSE(coloured.isEmpty());
    EXPECT_TRUE(coloured.join('|').contains("B1")) << coloured.join('|').toStdString();
    EXPECT_TRUE(CornerColoured());
    EXPECT_NE(Mesures()->Cells(0, 0), "70 / 70");
    for (int r = 1; r < Mesures()->RowCount(); ++r) {
        if (Mesures()->GridModel()->CellBackground(1, r).isValid()) {
            Mesures()->scrollTo(Mesures()->GridModel()->IndexOf(1, r),
                                QAbstractItemView::PositionAtCenter);
            break;
        }
    }
    SaveScreenshot(window.get(), "survey-editor-slalom-3stations.png");
}

TEST_F(SurveyEditorTest, OptionsChangeAsTheirTableSays)
{
    Open(etClassicSlalomCourse8);
    const int row = Row("B1");
    Type(1, row, "12,5");
    Type(2, row, "30");
    editor->SetModified(false);

    // Mode: the readings keep their text, the buoy diameter goes away, stations come.
    Find<QComboBox>("ModeHomoBox")->setCurrentIndex(hm3Stations);
    EXPECT_TRUE(editor->GetModified());
    EXPECT_EQ(Points()->Cells(1, row), "12.5000");
    EXPECT_EQ(Points()->Cells(2, row), "30.0000");
    EXPECT_TRUE(Points()->IsColumnHidden(kPointsColumnBuoy));
    EXPECT_FALSE(Points()->IsColumnHidden(kPointsColumnCircle));
    EXPECT_TRUE(editor->CanCalcBestStations());
    EXPECT_FALSE(Find<QWidget>("SectionBuoyRadius")->isVisible());
    EXPECT_TRUE(Find<QWidget>("SectionDistances")->isVisible());
    // A station does not sight itself, and the circle is computed.
    const int st2 = Row("St2");
    EXPECT_FALSE(Points()->GridModel()->CanUserChange(2, st2));
    EXPECT_TRUE(Points()->GridModel()->CanUserChange(1, st2));
    EXPECT_FALSE(Points()->GridModel()->CanUserChange(kPointsColumnCircle, row));

    // Unit: the typed text stays and is read in the new unit.
    editor->SetModified(false);
    Find<QComboBox>("AngleUnitBox")->setCurrentIndex(auDecimalDegrees);
    EXPECT_TRUE(editor->GetModified());
    EXPECT_EQ(Survey().unit, auDecimalDegrees);
    EXPECT_EQ(Points()->Cells(1, row), "12.5000");
    EXPECT_EQ(ValueText(Survey().points[Survey().FindPoint("B1")].reading[0]), "12.5");

    // Level: stored, and the measures are those of the level.
    editor->SetModified(false);
    Find<QComboBox>("LevelBox")->setCurrentIndex(hlNormal);
    EXPECT_TRUE(editor->GetModified());
    EXPECT_EQ(Survey().level, hlNormal);

    // Variant: another set of measures, but nothing stored changes.
    editor->SetModified(false);
    const int rows = Mesures()->RowCount();
    Find<QComboBox>("SlalomVariantBox")->setCurrentIndex(1);
    EXPECT_EQ(Survey().slalomVariant, 1);
    EXPECT_NE(Mesures()->RowCount(), rows);
    EXPECT_FALSE(editor->GetModified());

    // Back to polar with the buoy radius: diameters come back with their defaults.
    Find<QComboBox>("ModeHomoBox")->setCurrentIndex(hmPolar);
    EXPECT_FALSE(Points()->IsColumnHidden(kPointsColumnBuoy));
    EXPECT_EQ(Cell(kPointsColumnBuoy, "B1"), "22.0");
    EXPECT_FALSE(editor->CanCalcBestStations());
    Find<QCheckBox>("CheckBoxBuoyRadius")->click();
    EXPECT_TRUE(Survey().useBuoyRadius);
}

// Numbers are taken in the unit the row and the mode mean: a gate camera's height in metres, the
// angle unit GPS is read in, the instrument's position from which X,Y adds the buoy radius.
TEST_F(SurveyEditorTest, UnitsShownAsTheyAreRead)
{
    Open(etClassicSlalomCourse, {"Stations=123", "Unit=Grades"});
    const int tr1 = Row("Tr1");
    Type(kPointsColumnSight, tr1, "10");
    EXPECT_EQ(Cell(kPointsColumnSight, "Tr1"), "10.00");
    EXPECT_EQ(ValueText(Survey().points[Survey().FindPoint("Tr1")].sightHeight), "10");
    const TStringGridModel *model = Points()->GridModel();
    EXPECT_TRUE(model->CellHint(kPointsColumnSight, tr1).contains("metres"));
    EXPECT_FALSE(model->CellBackground(kPointsColumnSight, tr1).isValid());
    Type(kPointsColumnSight, tr1, "0,5"); // half a metre: no camera stands that low
    EXPECT_TRUE(model->CellBackground(kPointsColumnSight, tr1).isValid());
    EXPECT_TRUE(model->CellHint(kPointsColumnSight, tr1).contains("expected from 1 to 30 m"));

    // GPS is read in decimal degrees: the list says so, and the other modes keep their unit.
    auto *unit = Find<QComboBox>("AngleUnitBox");
    Find<QComboBox>("ModeHomoBox")->setCurrentIndex(hmGPS);
    EXPECT_EQ(unit->currentIndex(), int(auDecimalDegrees));
    EXPECT_FALSE(unit->isEnabled());
    Type(1, Row("G1"), "33.45S");
    EXPECT_EQ(Cell(1, "G1"), "-33.450000000");
    Find<QComboBox>("ModeHomoBox")->setCurrentIndex(hmPolar);
    EXPECT_EQ(unit->currentIndex(), int(auGrades));
    EXPECT_TRUE(unit->isEnabled());
    EXPECT_EQ(Survey().unit, auGrades);

    // X,Y with the buoy radius: the instrument's position, and a warning while it is missing.
    Find<QComboBox>("ModeHomoBox")->setCurrentIndex(hmXY);
    if (!Survey().useBuoyRadius)
        Find<QCheckBox>("CheckBoxBuoyRadius")->click();
    ASSERT_TRUE(Find<QWidget>("SectionInstrumentPosition")->isVisible());
    Type(1, Row("B1"), "512345");
    Type(2, Row("B1"), "5123456");
    auto *radius = Find<QCheckBox>("CheckBoxBuoyRadius");
    EXPECT_TRUE(radius->toolTip().contains("instrument's position"))
        << radius->toolTip().toStdString();
    TypeInto(Find<QLineEdit>("EditInstrumentX"), "512300");
    TypeInto(Find<QLineEdit>("EditInstrumentY"), "5123400,5");
    EXPECT_EQ(ValueText(Survey().instrumentPosition[1]), "5123400.5");
    EXPECT_FALSE(radius->toolTip().contains("instrument's position"));
    std::vector<std::string> lines;
    editor->SaveToLines(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "InstrumentPosition=512300.0000;5123400.5000"),
              lines.end());
}

TEST_F(SurveyEditorTest, DirectionsAreStoredWithoutRecalculation)
{
    Open(etClassicJumpCourse, FixtureLines("editor/classic-jump-polar.lines"));
    int sketchChanges = 0;
    QObject::connect(editor, &TFormH::SketchChanged, [&] { ++sketchChanges; });
    Find<QComboBox>("JumpDirectionBox")->setCurrentIndex(1);
    EXPECT_EQ(Survey().jumpDirection, 1);
    EXPECT_TRUE(editor->GetModified());
    EXPECT_EQ(sketchChanges, 1);
    EXPECT_EQ(Mesures()->Cells(0, 0), "32 / 32");
    SaveScreenshot(window.get(), "survey-editor-jump-polar.png");
}

TEST_F(SurveyEditorTest, DistanceBoxIsReadBackOnlyWhenChanged)
{
    Open(etClassicSlalomCourse, {"Stations=123", "Distance St1-St2=310.64412345"});
    QLineEdit *box = Find<QLineEdit>("EditDistance12");
    EXPECT_EQ(box->text(), "  310.644");
    // Tabbing through keeps the full stored value.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(ValueText(Survey().stationDistances[0]), "310.6441234");
    EXPECT_FALSE(editor->GetModified());
    // Text without a digit is refused.
    TypeInto(box, "none");
    EXPECT_EQ(ValueText(Survey().stationDistances[0]), "310.6441234");
    EXPECT_EQ(box->text(), "  310.644");
    TypeInto(box, "311,5");
    EXPECT_EQ(ValueText(Survey().stationDistances[0]), "311.5");
    EXPECT_EQ(box->text(), "  311.500");
    TypeInto(box, "");
    EXPECT_EQ(ValueText(Survey().stationDistances[0]), "none");
    EXPECT_TRUE(editor->GetModified());
}

TEST_F(SurveyEditorTest, DateAndCommentsAreStored)
{
    Open(etClassicJumpCourse, FixtureLines("editor/classic-jump-polar.lines"));
    auto *date = Find<TSurveyDateTimeEdit>("DateTimeSurvey");
    EXPECT_EQ(date->text(), "2026-03-19 10:30");
    auto *comments = Find<QPlainTextEdit>("MemoComments");
    EXPECT_EQ(comments->toPlainText(), "Polar survey from the tower\nSunny, no wind");
    EXPECT_FALSE(editor->GetModified());

    date->setFocus();
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    EXPECT_TRUE(date->IsEmpty());
    EXPECT_EQ(Survey().surveyDateTime, 0);
    EXPECT_TRUE(editor->GetModified());

    // A character the file cannot hold is taken out again, with a message.
    comments->setFocus();
    comments->moveCursor(QTextCursor::End);
    comments->insertPlainText("\n2 \u20AC, \u2192 ok");
    EXPECT_EQ(comments->toPlainText(),
              "Polar survey from the tower\nSunny, no wind\n2 \u20AC,  ok");
    ASSERT_EQ(dialogs.Texts(TKind::Error).size(), 1);
    EXPECT_EQ(Survey().comments, (std::vector<std::string>{"Polar survey from the tower",
                                                           "Sunny, no wind", "2 \x80,  ok"}));
}

TEST_F(SurveyEditorTest, OverlongCommentIsShownCutAndSavedWhole)
{
    // A damaged file's comment of 16 MiB: the box shows it cut and read-only, saving keeps every byte.
    const std::string longComment(16u << 20, 'x');
    Open(etClassicJumpCourse, {"Comments=\"short\",\"" + longComment + "\""});
    auto *comments = Find<QPlainTextEdit>("MemoComments");
    EXPECT_TRUE(comments->isReadOnly());
    EXPECT_LT(comments->toPlainText().size(), 10000);
    EXPECT_TRUE(comments->toPlainText().startsWith("short\nxxx"));
    EXPECT_EQ(Survey().comments, (std::vector<std::string>{"short", longComment}));
    EXPECT_FALSE(editor->GetModified());
    std::vector<std::string> saved;
    editor->SaveToLines(saved);
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [&](const std::string &line) {
        return line.find("short") != std::string::npos
               && line.find("x" + longComment) == std::string::npos
               && line.find(longComment) != std::string::npos;
    }));

    // An ordinary comment makes the box editable again.
    Open(etClassicJumpCourse, FixtureLines("editor/classic-jump-polar.lines"));
    EXPECT_FALSE(Find<QPlainTextEdit>("MemoComments")->isReadOnly());
}

TEST_F(SurveyEditorTest, InstrumentReadingLandsInTheCurrentRow)
{
    Open(etClassicSlalomCourse); // polar, grades
    const int row = Row("B3");
    Points()->SetCurrentCell(1, row);
    editor->ReceiveReading(7, 'V', 123.45678L, 100, 50, 0);
    EXPECT_EQ(Points()->Cells(1, row).trimmed(), "123.4568");
    EXPECT_EQ(Points()->Cells(2, row).trimmed(), "50.0000");
    const TPointData &p = Survey().points[Survey().FindPoint("B3")];
    EXPECT_EQ(ValueText(p.reading[1]), "50");
    EXPECT_EQ(p.editCounters[0], 0);
    EXPECT_TRUE(editor->GetModified());
    EXPECT_NE(Survey().surveyDateTime, 0);
}

TEST_F(SurveyEditorTest, BuoyDialogWritesEveryBuoyOfItsKind)
{
    Open(etClassicSlalomCourse);
    editor->SetModified(false);
    WhenModal([](QWidget *dialog) {
        auto *form = qobject_cast<TFormBuoyDiam *>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Diameter(), 20); // the gate buoys' default from the catalogue
        EXPECT_FALSE(form->findChild<QRadioButton *>("RadioCylindrical")->isEnabled());
        form->DiameterBox()->setValue(25);
        form->SightHeightBox()->setValue(6);
        SaveScreenshot(form, "buoy-diameter-dialog.png");
        form->findChild<QPushButton *>("ButtonOk")->click();
    });
    Find<QPushButton>("ButtonGateBuoy")->click();
    for (const char *gate : {"G1", "G2", "G3", "G4"}) {
        const TPointData &p = Survey().points[Survey().FindPoint(gate)];
        EXPECT_EQ(ValueText(p.buoyDiameter), "0.25") << gate;
        EXPECT_EQ(ValueText(p.sightHeight), "0.06") << gate;
        EXPECT_EQ(Cell(kPointsColumnBuoy, gate), "25.0") << gate;
    }
    EXPECT_EQ(ValueText(Survey().points[Survey().FindPoint("B1")].buoyDiameter), "0.22");
    EXPECT_TRUE(editor->GetModified());

    // Cancel changes nothing.
    editor->SetModified(false);
    WhenModal([](QWidget *dialog) {
        qobject_cast<TFormBuoyDiam *>(dialog)->DiameterBox()->setValue(21);
        dialog->findChild<QPushButton *>("ButtonCancel")->click();
    });
    Find<QPushButton>("ButtonGateBuoy")->click();
    EXPECT_EQ(ValueText(Survey().points[Survey().FindPoint("G1")].buoyDiameter), "0.25");
    EXPECT_FALSE(editor->GetModified());
}

TEST(BuoyDiameterDialog, OpensWithShapeAndRadius)
{
    struct TCase {
        const char *situation;
        TPointKind kind;
        long double diameter, sightHeight;
        bool cylindrical, cylinderAllowed;
        double shownDiameter;
        const char *radius;
    };
    const TCase cases[] = {
        {"gate buoys without diameter", pkGateBuoy, 0, 0, false, false, 20, "10.00 cm"},
        // Every buoy empty used to arrive as the no-value marker, a tiny negative size.
        {"skier buoys all empty", pkSkierBuoy, NoValue * 100, NoValue * 100, false, false, 20,
         "10.00 cm"},
        {"guide buoys seen 5 cm up", pkGuideBuoy, 22, 5, false, true, 22, "9.80 cm"},
        {"guide buoys at the water line", pkGuideBuoy, 22, 0, true, true, 22, "11.00 cm"},
        {"small guide buoys", pkGuideBuoy, 15, 3, true, true, 15, "7.50 cm"},
        {"jump box buoys default", pkJumpBoxBuoy, 0, 0, false, true, 22, "11.00 cm"},
        {"sphere seen 6 cm up", pkSkierBuoy, 20, 6, false, false, 20, "8.00 cm"},
        {"sphere seen above its top", pkSkierBuoy, 20, 12, false, false, 20, "0.00 cm"},
    };
    for (const TCase &c : cases) {
        TFormBuoyDiam dialog(c.kind, c.diameter, c.sightHeight);
        EXPECT_EQ(dialog.IsCylindrical(), c.cylindrical) << c.situation;
        EXPECT_EQ(dialog.findChild<QRadioButton *>("RadioCylindrical")->isEnabled(),
                  c.cylinderAllowed)
            << c.situation;
        EXPECT_EQ(dialog.Diameter(), c.shownDiameter) << c.situation;
        EXPECT_EQ(dialog.RadiusText(), c.radius) << c.situation;
    }
    // A cylinder is met at the water line.
    TFormBuoyDiam guide(pkGuideBuoy, 22, 5);
    guide.SetCylindrical(true);
    EXPECT_EQ(guide.SightHeight(), 0);
    EXPECT_EQ(guide.RadiusText(), "11.00 cm");
    EXPECT_EQ(guide.DiameterBox()->text(), "22 cm");

    // Typed numbers are read as everywhere in the editor: a decimal comma or a full stop.
    TFormBuoyDiam gate(pkGateBuoy, 20, 0);
    gate.show();
    for (const char *typed : {"22,5", "22.5"}) {
        QDoubleSpinBox *box = gate.DiameterBox();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(gate.Diameter(), 22.5L) << typed;
        EXPECT_EQ(gate.RadiusText(), "11.25 cm") << typed;
    }
}

TEST_F(SurveyEditorTest, StationListingOnDoubleClickOfTheOptionsPanel)
{
    Open(etClassicSlalomCourse, {"Stations=123"});
    QWidget *panel = Find<QWidget>("PanelOptions");
    QTest::mouseDClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(3, panel->height() / 2));
    ASSERT_EQ(dialogs.Texts(TKind::Information).size(), 1);
    // In a fixed-pitch font, so that its columns line up.
    EXPECT_TRUE(dialogs.Texts(TKind::Information)[0].startsWith("<pre>"));
    EXPECT_GT(dialogs.Texts(TKind::Information)[0].size(), 11);
}

TEST_F(SurveyEditorTest, ZoomScalesBothGridsAndComesBack)
{
    Open(etClassicSlalomCourse);
    const int station = Points()->ColWidths(1);
    const int label = Points()->ColWidths(0);
    const int caption = Mesures()->ColWidths(0);
    for (int i = 0; i < 3; ++i)
        editor->ZoomIn();
    EXPECT_EQ(editor->FontSize(), 16);
    EXPECT_GT(Points()->ColWidths(1), station * 3 / 2);
    EXPECT_GT(Points()->ColWidths(0), label * 3 / 2);
    editor->ZoomReset();
    EXPECT_EQ(Points()->ColWidths(1), station);
    EXPECT_EQ(Points()->ColWidths(0), label);
    EXPECT_EQ(Mesures()->ColWidths(0), caption);
}

TEST_F(SurveyEditorTest, PointsGridWidthIsKept)
{
    store.WriteString("Window/StringGridPoints_Width", "400");
    Open(etClassicSlalomCourse);
    QApplication::processEvents();
    EXPECT_EQ(Points()->width(), 400);
    // The designed width, or what the columns want when that is more.
    editor->ResetPanelSizes(96);
    QApplication::processEvents();
    editor->hide();
    EXPECT_EQ(store.ReadString("Window/StringGridPoints_Width", ""),
              std::to_string(std::max(320, editor->PointsGridWantedWidth())));
}

} // namespace
} // namespace zandavo::test
