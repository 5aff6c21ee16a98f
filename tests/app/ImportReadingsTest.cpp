// Element > Import readings and a recorded job dropped on the survey editor: the preview, the
// choices it offers, and the readings written as one undoable step.

#include "LineText.h"
#include "MainFormFixture.h"
#include "PointsHomoNames.h"
#include "SurveyEditorFixture.h"
#include "TFormH.h"
#include "dialogs/TImportReadingsDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QStandardItemModel>
#include <QTableView>

namespace zandavo::test {
namespace {

QByteArray JobFixture(const char *name)
{
    QFile file(FixturePath((std::string("import/") + name).c_str()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class ImportReadings : public MainFormTest
{
protected:
    // The three-station slalom without readings, shown at the first-run place of a 1366 x 768
    // screen.
    TFormH *OpenEmptySlalom()
    {
        form->setGeometry(TMainForm::FirstRunPlace(QRect(0, 0, 1366, 768)));
        WriteFile("slalom.hom", "[Slalom]\r\nElement=etClassicSlalomCourse\r\n"
                                    + JobFixture("slalom-empty.lines"));
        EXPECT_TRUE(form->OpenFile(Path("slalom.hom")));
        form->show();
        return qobject_cast<TFormH *>(form->ShownEditor());
    }

    std::vector<std::string> Lines()
    {
        form->StoreShownEditor();
        return Dossier().Element(0).Lines();
    }
};

TEST_F(ImportReadings, ThreeStationGsiJobGivesTheTypedReadingsInOneStep)
{
    TFormH *editor = OpenEmptySlalom();
    ASSERT_NE(editor, nullptr);
    const std::vector<std::string> before = Lines();
    WriteFile("slalom.gsi", JobFixture("slalom.gsi16"));
    dialogs.QueueFileName(Path("slalom.gsi"));
    bool shown = false;
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TImportReadingsDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        // The set-ups proposed in the file's order; every id named a point; nothing left out.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dialog->StationBox(i)->currentData().toInt(), i + 1);
        EXPECT_EQ(dialog->findChild<QTableView *>("ImportUnknownIds"), nullptr);
        EXPECT_EQ(dialog->UnusedModel()->rowCount(), 0);
        // 30 points from three stations, the six station sightings, three station distances.
        EXPECT_EQ(dialog->ReadingsModel()->rowCount(), 30 * 3 + 6 + 3);
        // Nothing is written while the preview is open.
        EXPECT_EQ(editor->Survey().points[kPointG1].reading[0], NoValue);
        // Every text whole in its column (the last one stretches).
        for (auto *view : dialog->findChildren<QTableView *>()) {
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c + 1 < model->columnCount(); ++c) {
                for (int r = 0; r < model->rowCount(); ++r) {
                    const QString text = model->index(r, c).data().toString();
                    EXPECT_LE(view->fontMetrics().horizontalAdvance(text), view->columnWidth(c))
                        << view->objectName().toStdString() << " " << text.toStdString();
                }
            }
        }
        SaveScreenshot(dialog, QStringLiteral("import-readings.png"));
        dialog->findChild<QAbstractButton *>("ImportButton")->click();
    });
    Action("ActionImportReadings")->trigger();
    ASSERT_TRUE(shown);
    EXPECT_EQ(Lines(), SplitLines(JobFixture("slalom-typed.lines").toStdString()));
    EXPECT_EQ(form->ModifiedPanelText(), "Modified");
    EXPECT_EQ(Action("ActionUndo")->text(), "&Undo Edit 'Slalom'");
    Action("ActionUndo")->trigger();
    EXPECT_EQ(Lines(), before);
}

// A job dropped on the editor: an unknown id assigned by hand, the mean of a point sighted twice,
// and the lines left out listed with their reasons. Cancel writes nothing.
TEST_F(ImportReadings, DroppedJobWithChoices)
{
    TFormH *editor = OpenEmptySlalom();
    ASSERT_NE(editor, nullptr);
    WriteFile("problems.gsi", JobFixture("problems.gsi16"));
    WhenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    form->DropFiles({Path("problems.gsi")});
    EXPECT_EQ(editor->Survey().points[kPointG1].reading[0], NoValue);
    EXPECT_EQ(form->ModifiedPanelText(), "");

    WhenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<TImportReadingsDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        QStandardItemModel *unused = dialog->UnusedModel();
        ASSERT_EQ(unused->rowCount(), 3);
        EXPECT_EQ(unused->item(1, 1)->text(), "no point of the course is named 'Q 17'");
        EXPECT_EQ(unused->item(2, 1)->text(), "damaged block: word 21 is not a number");
        QComboBox *point = dialog->PointBox(0);
        point->setCurrentIndex(point->findText("B7"));
        dialog->RepeatBox()->setCurrentIndex(int(TRepeatChoice::Mean));
        EXPECT_EQ(unused->rowCount(), 1) << "the damaged block only";
        SaveScreenshot(dialog, QStringLiteral("import-readings-choices.png"));
        dialog->findChild<QAbstractButton *>("ImportButton")->click();
    });
    form->DropFiles({Path("problems.gsi")});
    const TSurveyElement &survey = editor->Survey();
    EXPECT_NEAR(double(survey.points[kPointG1].reading[0]), 90.3583, 1e-9);
    EXPECT_NEAR(double(survey.points[kPointG2].reading[0]), 88.7657, 1e-9);
    EXPECT_NEAR(double(survey.points[kPointB7].reading[0]), 10, 1e-9);
    EXPECT_EQ(form->ModifiedPanelText(), "Modified");

    // Imported again with the last sightings: the preview shows the readings it replaces.
    WhenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<TImportReadingsDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->RepeatBox()->setCurrentIndex(int(TRepeatChoice::Last));
        QStandardItemModel *readings = dialog->ReadingsModel();
        ASSERT_EQ(readings->item(0, 0)->text(), "G1");
        EXPECT_EQ(readings->item(0, 2)->text(), "90.3584");
        EXPECT_EQ(readings->item(0, 3)->text(), "90.3583");
        dialog->reject();
    });
    form->DropFiles({Path("problems.gsi")});
}

} // namespace
} // namespace zandavo::test
