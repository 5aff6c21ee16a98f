/*
 * Tests the formatted-dossier editor, which lays out controls from a format file found in the data
 * folder and shows them read-only. The fixture chooses the data folder, builds an element of kind
 * etFormattedDossier from the given lines and shows its editor in a 900 by 500 window. The tests
 * then compare the form's direct children with the layout the format file describes. Positions are
 * checked in multiples of one character width.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "SurveyEditorFixture.h"
#include "dialogs/TScriptedDialogs.h"
#include "dossier/TFormFormattedDossier.h"

namespace zandavo::test {
namespace {

class FormattedDossierTest : public testing::Test
{
protected:
    void TearDown() override { window.reset(); }

    // The data folder: the shipped one, or a folder of the test's own.
    void UseDataFolder(const std::string &folder)
    {
        // The program folder is pointed at a path that does not exist, and the build-tree data
        // folder is set to the folder the test passes in.
        TDataFolderCandidates where;
        where.programFolder = "/nonexistent/zandavo-program";
        where.buildTreeDataFolder = folder;
        ini.ChooseFolders(where);
    }

    // Each call replaces the element and its editor. The wait for the window to be exposed lets
    // the form lay out its controls before their geometry is read.
    void Open(const std::vector<std::string> &lines)
    {
        element = std::make_unique<THomologationElement>(nullptr, "Dossier");
        element->SetKind(etFormattedDossier);
        element->Lines() = lines;
        editor = dynamic_cast<TFormFormattedDossier *>(
            ShowEditor(*element, window, {900, 500}, {&ini, nullptr, &dialogs}));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QList<QWidget *> Controls() const
    {
        // Only direct children are counted, so widgets nested inside a control are not counted as
        // controls of their own.
        return editor->Form()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    }

    int CharWidth() const
    {
        // The width of one 'g' is the unit of the expected x positions and widths.
        return editor->Form()->fontMetrics().horizontalAdvance(QLatin1Char('g'));
    }

    TMemorySettingsStore store;
    TIniHomologation ini{store};
    TScriptedDialogs dialogs;
    std::unique_ptr<THomologationElement> element;
    std::unique_ptr<QWidget> window;
    TFormFormattedDossier *editor = nullptr;
};

TEST_F(FormattedDossierTest, ControlsStandWhereTheFormatFileDrawsThem)
{
    QTemporaryDir data;
    {
        QFile file(data.filePath("Test fmt.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Label:[Edit      ]\r\n<b>x</b> [##.##]\r\n\r\nNotes [Memo\r\n\r\n]"
                   "[Country]\r\n[Data]\r\nCountry=L|FRA;GBR\r\n");
    }
    // The format file has a label and an edit field on its first line and a label with a masked
    // field on its second. A three-line memo starts on the fourth line, followed by a country list
    // whose items come from the file's data section.
    UseDataFolder(data.path().toStdString());
    Open({"FormatFile=C:\\Forms\\Test fmt.txt", "Other=1"});
    const int g = CharWidth();
    ASSERT_GT(g, 0);
    const QList<QWidget *> controls = Controls();
    ASSERT_EQ(controls.size(), 11); // with an empty label at the end of each line outside brackets
    EXPECT_EQ(controls[0]->geometry(), QRect(0, 0, 8 * g, 21));
    // The edit field is 12 characters wide, one for each character of its bracketed text "[Edit
    // ]".
    EXPECT_EQ(controls[1]->geometry(), QRect(8 * g, 0, 12 * g, 21));
    // Texts from the file are plain text, never markup.
    auto *label = qobject_cast<QLabel *>(controls[3]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    auto *masked = qobject_cast<QLineEdit *>(controls[4]);
    ASSERT_NE(masked, nullptr);
    EXPECT_TRUE(masked->inputMask().startsWith("99.99"));
    // "[##.##]" is 7 characters, so the field is 7 g wide. The second line starts at y 25, one
    // 25-pixel line step below the first. Each "#" becomes a "9" in the input mask.
    EXPECT_EQ(masked->geometry(), QRect(11 * g, 25, 7 * g, 21));
    auto *memo = qobject_cast<QPlainTextEdit *>(controls[8]);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->geometry(), QRect(0, 75, 600, 71));
    auto *country = qobject_cast<QComboBox *>(controls[9]);
    ASSERT_NE(country, nullptr);
    // "L|FRA;GBR" gives two items. None is selected at first.
    EXPECT_EQ(country->count(), 2);
    EXPECT_EQ(country->currentIndex(), -1);
    EXPECT_FALSE(country->isEditable());
    // Nothing can be typed, and the element's lines stay as they were.
    for (QWidget *w : controls) {
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            EXPECT_TRUE(edit->isReadOnly());
        }
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            EXPECT_FALSE(box->isEnabled());
        }
    }
    EXPECT_TRUE(memo->isReadOnly());
    std::vector<std::string> lines = element->Lines();
    editor->SaveToLines(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"FormatFile=C:\\Forms\\Test fmt.txt", "Other=1"}));
    EXPECT_FALSE(element->IsModified());
}

TEST_F(FormattedDossierTest, ShippedFormFromAnOldPathAndNothingFromElsewhere)
{
    UseDataFolder(ZANDAVO_TEST_FIXTURES "/../../data");
    // Only the file name of the stored Windows path is looked up, and it is found in the shipped
    // data folder.
    Open({"FormatFile=C:\\Old\\Homo2003 fmt.txt"});
    EXPECT_TRUE(editor->FormatFilePath().endsWith("/data/Homo2003 fmt.txt"));
    EXPECT_GT(Controls().size(), 20);
    int kinds = 0;
    for (const char *kind : {"QLineEdit", "QComboBox", "QPlainTextEdit", "QLabel"})
        kinds += editor->Form()->findChildren<QWidget *>().end()
                 != std::find_if(Controls().begin(), Controls().end(),
                                 [&](QWidget *w) { return w->inherits(kind); });
    EXPECT_EQ(kinds, 4);
    SaveScreenshot(window.get(), "formatted-dossier.png");

    // A path that climbs out of the folders, or names a file elsewhere, reads nothing.
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath("outside-form.txt");
    {
        QFile file(elsewhere);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Secret [Edit]\r\n");
    }
    // Each value is tried in a fresh editor: paths that climb out of the data folder, a file in
    // another folder, a system file, and the parent folder itself.
    for (const std::string &value : {std::string("../../x"), elsewhere.toStdString(),
                                     std::string("/etc/hostname"), std::string("..")}) {
        Open({"FormatFile=" + value});
        EXPECT_TRUE(editor->FormatFilePath().isEmpty()) << value;
        EXPECT_TRUE(Controls().isEmpty()) << value;
    }
}

TEST_F(FormattedDossierTest, NoFormatFileGivesAnEmptyPane)
{
    QTemporaryDir data;
    UseDataFolder(data.path().toStdString());
    // An element with no lines has no FormatFile entry.
    Open({});
    EXPECT_TRUE(editor->FormatFilePath().isEmpty());
    EXPECT_TRUE(Controls().isEmpty());
}

} // namespace
} // namespace zandavo::test
