// The 2026 dossier editor on the offscreen platform: filling, saving and reopening, the command-line
// tool's view of the saved file, the notice print, the read-only short dossier, navigation, and
// pictures of the tabs.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>

#include "../output/PrintTestSupport.h"
#include "DossierForm.h"
#include "DossierPrint.h"
#include "HomologationDossier.h"
#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "SurveyEditorFixture.h"
#include "TDateText.h"
#include "TEditHistory.h"
#include "TElementEditorFactory.h"
#include "TSurveyDateTimeEdit.h"
#include "dialogs/TScriptedDialogs.h"
#include "dossier/TFormDossier.h"
#include "dossier/TSiteCodeBox.h"

namespace zandavo {
namespace {

// Builds the data folder candidates from the fixture folder given at build time:
// ZANDAVO_TEST_FIXTURES/../../data, folded by lexically_normal into a plain path without looking
// at the disk. Only the build-tree candidate is set; every other member keeps its default.
TDataFolderCandidates SourceData()
{
    TDataFolderCandidates where;
    where.buildTreeDataFolder =
        (std::filesystem::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data")
            .lexically_normal()
            .string();
    return where;
}

// Each test opens one new element of a given kind in a fresh dossier and window through OpenNew,
// then drives the editor by control names. The members depend on their declaration order: ini is
// built from store, so store must be declared first.
class DossierEditorTest : public testing::Test
{
protected:
    // Saved files and PDFs go into this temporary folder, so a test cannot run without it.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override
    {
        // The window goes first: the editor is its child and is deleted with it, before the
        // dossier that holds the element it was made for.
        window.reset();
        file.reset();
    }

    // An editor of the element in a window, as the main window makes it.
    TFormDossier2026 *Open(THomologationElement *element, QWidget *parent)
    {
        // The factory returns the base editor type; the cast assumes a dossier kind, which every
        // caller passes. EXPECT is used because ASSERT cannot return a value from this helper.
        auto *editor =
            static_cast<TFormDossier2026 *>(TElementEditorFactory::Create(element, parent));
        EXPECT_NE(editor, nullptr);
        // Services are set before the element's stored lines are loaded into the form, so the load
        // runs with the settings and the scripted dialogs in place.
        editor->SetServices({&ini, nullptr, &dialogs});
        editor->LoadFromLines(element->Lines());
        return editor;
    }

    // Builds one dossier holding one element named "Dossier 2026" of the given kind, and an editor
    // of it filling an 1100 by 680 window. The wait for exposure makes size, clipping and
    // visibility checks see a laid-out window; an ASSERT failure here returns only from OpenNew.
    void OpenNew(TElementType kind)
    {
        file = std::make_unique<THomologationDossier>();
        element = file->AddElement("Dossier 2026", kind);
        window = std::make_unique<QWidget>();
        window->resize(1100, 680);
        editor = Open(element, window.get());
        editor->resize(window->size());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class T>
    T *Control(const char *name) const
    {
        // Null when no control has that name or it is not of type T; the failure names the
        // control.
        auto *control = qobject_cast<T *>(editor->Control(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Focus and select-all make the typed text replace what the edit held. ASCII characters go
    // through keyClick; others are sent as a key event with Key_unknown carrying the character as
    // text. In "Lakeside Open Été", only É and é take the second path.
    void Type(const char *name, const QString &text)
    {
        auto *edit = Control<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    void Choose(const char *name, const QString &choice)
    {
        auto *combo = Control<QComboBox>(name);
        // Exact text match; a choice missing from the list fails with the box's name and the text.
        // The index is set in code, not through the popup.
        const int index = combo->findText(choice);
        ASSERT_GE(index, 0) << name << " " << choice.toStdString();
        combo->setCurrentIndex(index);
    }

    void TypeMemo(TDossierMemo memo, const QString &text)
    {
        QPlainTextEdit *edit = editor->MemoEdit(memo);
        // The memo's page is made current so the memo is visible and can take focus.
        editor->Tabs()->setCurrentWidget(edit->parentWidget());
        edit->setFocus();
        // Lines are split at '\n' and joined by a Return key between them, none after the last:
        // "A\nB" gives A, Return, B.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype l = 0; l < lines.size(); ++l) {
            if (l > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines[l]);
        }
        Control<QLineEdit>("EditCompetitionName")->setFocus(); // leaving it stores it
        // Lets the focus change be handled now, so the memo's text is stored before the caller
        // reads or saves.
        QApplication::processEvents();
    }

    void ShowTab(const QString &caption)
    {
        // The caption must match exactly, accelerator included ("&Notice"); with no match the
        // current tab stays.
        for (int t = 0; t < editor->Tabs()->count(); ++t)
            if (editor->Tabs()->tabText(t) == caption)
                editor->Tabs()->setCurrentIndex(t);
        QApplication::processEvents();
    }

    // Every label and drop-down of the shown tab gets the width its text needs.
    void ExpectNothingClipped(const QString &tab)
    {
        QWidget *page = editor->Tabs()->currentWidget();
        for (QLabel *label : page->findChildren<QLabel *>()) {
            // Word-wrapped labels are skipped, since their width hint is not the width they need.
            if (label->isVisible() && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width())
                    << tab.toStdString() << ": " << label->text().toStdString();
            }
        }
        for (QComboBox *combo : page->findChildren<QComboBox *>()) {
            if (!combo->isVisible())
                continue;
            // The box must be at least as wide as its minimum hint, and its current text must fit
            // in the width less 24 pixels left for the arrow.
            EXPECT_GE(combo->width(), combo->minimumSizeHint().width())
                << tab.toStdString() << ": " << combo->objectName().toStdString();
            // The shown value, beside the arrow.
            EXPECT_LT(combo->fontMetrics().horizontalAdvance(combo->currentText()),
                      combo->width() - 24)
                << tab.toStdString() << ": " << combo->objectName().toStdString();
        }
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            // Line edits inside a combo box are skipped; the combo check above covers them. Others
            // must show their text with 4 pixels to spare.
            if (edit->isVisible() && !qobject_cast<QComboBox *>(edit->parentWidget())) {
                EXPECT_LT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width() - 4)
                    << tab.toStdString() << ": " << edit->objectName().toStdString();
            }
        }
    }

    QTemporaryDir folder;
    TMemorySettingsStore store;
    // Built after store, which it takes; the data comes from SourceData.
    TIniHomologation ini{store, SourceData()};
    // Records the texts of each message shown and answers queued file names and choices in place
    // of real dialogs.
    TScriptedDialogs dialogs;
    // The dossier owns element; editor is a child of window and owned by it.
    std::unique_ptr<THomologationDossier> file;
    THomologationElement *element = nullptr;
    std::unique_ptr<QWidget> window;
    TFormDossier2026 *editor = nullptr;
};

QJsonObject CliJson(const QString &homFile)
{
    QProcess cli;
    cli.start(QStringLiteral(ZANDAVO_CLI),
              {QStringLiteral("dossier"), homFile, QStringLiteral("--json")});
    EXPECT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(cli.readAllStandardOutput())["elements"][0].toObject();
}

// Linear search of the element's "fields" array by name. A missing field fails the test and
// returns an empty object, whose "value" then reads as an empty string.
QJsonObject CliField(const QJsonObject &element, const char *name)
{
    for (const QJsonValue &f : element["fields"].toArray())
        if (f["name"].toString() == QLatin1String(name))
            return f.toObject();
    ADD_FAILURE() << name;
    return {};
}

TEST_F(DossierEditorTest, FilledFormSavesReopensAlikeAndTheToolReadsIt)
{
    OpenNew(etClassicDossier2026);
    // The heading starts with the form's year.
    EXPECT_EQ(editor->Heading()->text().left(4), "2026");
    // A freshly loaded form is unmodified; the typing below makes it modified.
    EXPECT_FALSE(editor->GetModified());
    Type("EditCompetitionName", QStringLiteral("Lakeside Open \u00c9t\u00e9"));
    Control<TSurveyDateTimeEdit>("cxDateEditBeginningCompetitionDate")->setDate(QDate(2026, 7, 3));
    Choose("ComboBoxOrganizingCountry", QStringLiteral("FRA - France"));
    // The site code is typed lower case; the reopened form gives "GRA07".
    editor->SiteCodes()->setEditText(QStringLiteral("gra07"));
    Choose("ComboBoxHomoSlalom1", QStringLiteral("R= Record Capability"));
    Choose("ComboBoxOKXNABoat1", QStringLiteral("NA"));
    Choose("ComboBoxOKXNASlalom3", QStringLiteral("OK"));
    Choose("ComboBoxSlalomOfficials",
           QStringLiteral("c) One Centre Tower / Live Boat Video / Two Gate Cameras - (5 Judges)"));
    // Right height 1.80 over length 6.80 gives the ratio checked below: 1.80 / 6.80 = 0.26470…,
    // shown as "0.2647".
    Type("EditRightHeight180", QStringLiteral("1.80"));
    Type("EditRightLength180", QStringLiteral("6.80"));
    Type("EditLeftHeight180", QStringLiteral("1.83"));
    // Apron 1.0 over 2.0 gives 0.5, shown with three decimals as "0.500".
    Type("EditApronHeight", QStringLiteral("1.0"));
    Type("EditApronLength", QStringLiteral("2.0"));
    TypeMemo(dmRemarks, QStringLiteral("Calm water all week.\nScorer:"));
    TypeMemo(dmScorer, QStringLiteral("S. Scorer"));
    EXPECT_TRUE(editor->GetModified());
    // The memo keeps what was typed; only the stored copy protects the marker-like line.
    EXPECT_EQ(dialogs.Texts(TScriptedDialogs::TKind::Information).size(), 0);
    EXPECT_EQ(editor->MemoEdit(dmRemarks)->toPlainText(), "Calm water all week.\nScorer:");
    EXPECT_EQ(Control<QLineEdit>("EditRightRatio180")->text(), "0.2647");
    EXPECT_EQ(Control<QLineEdit>("EditApronRatio")->text(), "0.500");
    EXPECT_EQ(Control<QLineEdit>("EditRightHeight180")->palette().color(QPalette::Text),
              QColor(Qt::red));
    // The caption gives the 180 ratio's target and range.
    EXPECT_EQ(editor->RatioCaption(rr180)->text(), "0.266 (0.261-0.271)");

    // Every tab, pictured (the Ramp setting tab with its red heights).
    for (int t = 0; t < editor->Tabs()->count(); ++t) {
        editor->Tabs()->setCurrentIndex(t);
        QApplication::processEvents();
        const QString tab = editor->Tabs()->tabText(t);
        ExpectNothingClipped(tab);
        // The file name comes from the caption without its accelerator, lower case, spaces as
        // hyphens: "&Ramp setting" gives "ramp-setting".
        const QString name = QString(tab)
                                 .remove(QLatin1Char('&'))
                                 .toLower()
                                 .replace(QLatin1Char(' '), QLatin1Char('-'));
        test::SaveScreenshot(window.get(), QStringLiteral("dossier2026-%1.png").arg(name));
    }

    // The editor writes its form into the element's lines; without this the file would hold the
    // element's lines as first made.
    editor->SaveToLines(element->Lines());
    const std::string path = (folder.path() + QStringLiteral("/filled.hom")).toStdString();
    file->SaveToFile(path);

    // Reopened from the file, the form shows the same.
    THomologationDossier reread(path);
    QWidget other;
    // A second editor in its own parent widget, loaded from the reread file, compared field by
    // field on value and status.
    TFormDossier2026 *again = Open(&reread.Element(0), &other);
    for (int i = 0; i < editor->Form().FieldCount(); ++i) {
        EXPECT_EQ(again->Form().Value(i), editor->Form().Value(i)) << editor->Form().Field(i).name;
        EXPECT_EQ(again->Form().Status(i), editor->Form().Status(i))
            << editor->Form().Field(i).name;
    }
    for (int m = 0; m < kDossierMemoCount; ++m)
        EXPECT_EQ(again->MemoEdit(TDossierMemo(m))->toPlainText(),
                  editor->MemoEdit(TDossierMemo(m))->toPlainText());
    // Index 2 is the third choice, the "c)" line chosen above.
    EXPECT_EQ(qobject_cast<QComboBox *>(again->Control("ComboBoxSlalomOfficials"))->currentIndex(),
              2);
    EXPECT_EQ(again->SiteCodes()->Code(), "GRA07");

    // The tool reads the same file: the date in ISO form, the ratio as computed, the left height's
    // status "red", and the memos as arrays of lines.
    const QJsonObject cli = CliJson(QString::fromStdString(path));
    EXPECT_EQ(CliField(cli, "EditCompetitionName")["value"].toString(),
              QStringLiteral("Lakeside Open \u00c9t\u00e9"));
    EXPECT_EQ(CliField(cli, "cxDateEditBeginningCompetitionDate")["value"].toString(),
              "2026-07-03");
    EXPECT_EQ(CliField(cli, "ComboBoxOKXNABoat1")["value"].toString(), "NA");
    EXPECT_EQ(CliField(cli, "ComboBoxHomoSlalom1")["value"].toString(), "R= Record Capability");
    EXPECT_EQ(CliField(cli, "EditRightRatio180")["value"].toString(), "0.2647");
    EXPECT_EQ(CliField(cli, "EditLeftHeight180")["status"].toString(), "red");
    EXPECT_EQ(cli["memos"]["remarks"].toArray().last().toString(), "Scorer:");
    EXPECT_EQ(cli["memos"]["scorer"].toArray().first().toString(), "S. Scorer");
}

// A typed line of 40 hyphens is text, not the page break of the printed notice.
TEST_F(DossierEditorTest, TypedHyphenLineInTheNoticeRemarksPrintsAsTyped)
{
    // Uses the notice of the disabled 2026 kind.
    OpenNew(etDisabledDossier2026);
    Type("EditCompetitionName", QStringLiteral("Notice Cup"));
    const QString hyphens(40, QLatin1Char('-'));
    TypeMemo(dmNoticeRemarks,
             QStringLiteral("Before the mark\n") + hyphens + QStringLiteral("\nAfter the mark"));
    const QString pdf = folder.path() + QStringLiteral("/notice.pdf");
    // The queued name answers the save dialog opened by the PDF button.
    dialogs.QueueFileName(pdf);
    ShowTab(QStringLiteral("&Notice"));
    editor->findChild<QPushButton *>(QStringLiteral("ButtonExportToPDF"))->click();
    // One page: the hyphen line did not start a second one.
    ASSERT_EQ(test::PdfPages(pdf).size(), 1u);
    const QString page = test::PdfText(pdf, 1, 1);
    EXPECT_TRUE(page.contains(QStringLiteral("Notice Cup")));
    EXPECT_TRUE(page.contains(QStringLiteral("Before the mark")));
    EXPECT_TRUE(page.contains(hyphens));
    EXPECT_TRUE(page.contains(QStringLiteral("After the mark")));
    // The memo still holds the hyphen line as its second line.
    EXPECT_EQ(editor->MemoEdit(dmNoticeRemarks)->toPlainText().split(QLatin1Char('\n')).at(1),
              hyphens);
}

// The notice buttons end in a message, never in the end of the program.
TEST_F(DossierEditorTest, NoticeButtonsReportPrintAndFileErrors)
{
    OpenNew(etClassicDossier2026);
    ShowTab(QStringLiteral("&Notice"));
    // The tests see no printer.
    editor->findChild<QPushButton *>(QStringLiteral("ButtomImprimerNotice"))->click();
    // A folder that does not exist makes the PDF export fail; its error must name the file.
    dialogs.QueueFileName(folder.path() + QStringLiteral("/no such folder/notice.pdf"));
    editor->findChild<QPushButton *>(QStringLiteral("ButtonExportToPDF"))->click();
    const QStringList errors = dialogs.Texts(TScriptedDialogs::TKind::Error);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], QStringLiteral("There is no default printer currently selected"));
    EXPECT_TRUE(errors[1].contains(QStringLiteral("notice.pdf"))) << errors[1].toStdString();
    // The editor is still there after both errors.
    EXPECT_TRUE(editor->isVisible());
}

// Every kind refuses, as typed and as pasted, a character a homologation file cannot hold: the
// message names it and the file stays as it was (it used to be stored as "?").
TEST_F(DossierEditorTest, EveryKindRefusesCharactersTheFileCannotHold)
{
    // Every kind a dossier form serves.
    for (int k = 0; k < kElementTypeCount; ++k) {
        // Every element kind for which DossierFormOf gives a form.
        const auto kind = TElementType(k);
        if (!DossierFormOf(kind))
            continue;
        SCOPED_TRACE(KindName(kind));
        OpenNew(kind);
        dialogs.ClearShown();
        // The baseline is taken after the editor has written its own lines, so the comparison at
        // the end sees only what the refused input could change.
        editor->SaveToLines(element->Lines());
        const std::string before = file->WriteText();
        // "Łódź": Ł is the first character the message names, and the whole string is refused.
        const QString lodz = QStringLiteral("\u0141\u00f3d\u017a");
        auto *name = Control<QLineEdit>("EditCompetitionName");
        name->setFocus();
        // The four characters are sent as one key event into the competition name.
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, lodz, Qt::NoModifier);
        QPlainTextEdit *memo = editor->MemoEdit(dmRemarks);
        editor->Tabs()->setCurrentWidget(memo->parentWidget());
        memo->setFocus();
        // The same text plus " Cup" is pasted into the remarks memo through the clipboard.
        QApplication::clipboard()->setText(lodz + QStringLiteral(" Cup"));
        memo->paste();
        QApplication::processEvents();
        EXPECT_EQ(name->text(), QString());
        EXPECT_EQ(memo->toPlainText(), QString());
        const QStringList errors = dialogs.Texts(TScriptedDialogs::TKind::Error);
        // One error for the typed text and one for the pasted text.
        ASSERT_EQ(errors.size(), 2);
        for (const QString &error : errors)
            EXPECT_TRUE(error.contains(QStringLiteral("\"\u0141\""))) << error.toStdString();
        editor->SaveToLines(element->Lines());
        // The file text is unchanged from the baseline.
        EXPECT_EQ(file->WriteText(), before);
    }
}

// A stored dossier whose remark reads like the notice's title (written by another program, without
// the protective blank) is stored back as it was when nothing was edited.
TEST_F(DossierEditorTest, UneditedDossierIsStoredBackAsItWas)
{
    THomologationDossier stored(std::string(ZANDAVO_TEST_FIXTURES)
                                + "/dossier/remark-like-notice.hom");
    QWidget other;
    // The stored remark is shown as its three lines.
    TFormDossier2026 *view = Open(&stored.Element(0), &other);
    EXPECT_EQ(view->MemoEdit(dmRemarks)->toPlainText(),
              QStringLiteral("Calm water all week.\nHomologation notice posted at 9:00.\n"
                             "Ramp checked twice."));
    view->MemoEdit(dmRemarks)->setFocus();
    // Entering and leaving the memo without editing it runs the store; the saved lines must equal
    // the stored ones.
    view->Control("EditCompetitionName")->setFocus(); // leaving a memo stores it
    std::vector<std::string> lines;
    view->SaveToLines(lines);
    EXPECT_EQ(lines, stored.Element(0).Lines());
}

// Guards the remark typed with pauses: the background store of the edit history used to rewrite
// the memo under the cursor and open a message box in the middle of the typing.
TEST_F(DossierEditorTest, PausesWhileTypingAMemoLeaveTheTypingAlone)
{
    OpenNew(etClassicDossier2026);
    // The callback ignores snapshots; only the history's pause timer and its stores during typing
    // matter here.
    TEditHistory history([](const TDossierSnapshot &, const std::string &) {}, nullptr);
    history.SetDossier(file.get());
    history.EditorShown(editor, element);
    // The pause that commits, shortened: each pause below lasts longer than it.
    QTimer *pause = history.findChild<QTimer *>();
    ASSERT_NE(pause, nullptr);
    pause->setInterval(5);
    QPlainTextEdit *memo = editor->MemoEdit(dmRemarks);
    editor->Tabs()->setCurrentWidget(memo->parentWidget());
    memo->setFocus();
    // Words are split at spaces only, so "9:00.\nThe" is one word whose '\n' is typed as Return.
    const QString typed =
        QStringLiteral("Homologation notice posted at 9:00.\nThe ramp was checked twice.");
    const QStringList words = typed.split(QLatin1Char(' '));
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (w > 0)
            QTest::keyClick(memo, Qt::Key_Space);
        for (const QChar c : words[w]) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(memo, Qt::Key_Return);
            else
                QTest::keyClicks(memo, QString(c));
        }
        QTest::qWait(30); // a pause after every word
    }
    EXPECT_EQ(memo->toPlainText(), typed);
    // The cursor is at the end, after all typed characters: nothing moved it while typing.
    EXPECT_EQ(memo->textCursor().position(), typed.size());
    // No information or error message opened during the typing.
    EXPECT_TRUE(dialogs.Texts(TScriptedDialogs::TKind::Information).isEmpty());
    EXPECT_TRUE(dialogs.Texts(TScriptedDialogs::TKind::Error).isEmpty());

    // The last edits are committed to the dossier before it is saved and reread.
    history.Commit();
    const std::string path = (folder.path() + QStringLiteral("/typed.hom")).toStdString();
    file->SaveToFile(path);
    THomologationDossier reread(path);
    QWidget other;
    EXPECT_EQ(Open(&reread.Element(0), &other)->MemoEdit(dmRemarks)->toPlainText(), typed);
    // The history is told the editor is gone before the test ends.
    history.EditorClosed();
}

TEST_F(DossierEditorTest, ShortStoredDossierIsShownReadOnlyAndSavedUnchanged)
{
    // A 2026 form is filled and written out, then cut to its first 119 lines to make a short
    // stored dossier.
    OpenNew(etClassicDossier2026);
    Type("EditCompetitionName", QStringLiteral("Short Cup"));
    std::vector<std::string> lines;
    editor->SaveToLines(lines);
    lines.resize(119);
    THomologationElement shortOne(nullptr, "Short");
    shortOne.SetKind(etClassicDossier2026);
    shortOne.Lines() = lines;
    QWidget other;
    // Loading the short lines shows the warning, the stored name, disabled controls and a
    // read-only memo.
    TFormDossier2026 *view = Open(&shortOne, &other);
    EXPECT_FALSE(view->WarningLabel()->isHidden());
    EXPECT_EQ(qobject_cast<QLineEdit *>(view->Control("EditCompetitionName"))->text(), "Short Cup");
    EXPECT_FALSE(view->Control("EditCompetitionName")->isEnabled());
    EXPECT_TRUE(view->MemoEdit(dmRemarks)->isReadOnly());
    std::vector<std::string> saved;
    view->SaveToLines(saved);
    // Saving writes back exactly the 119 lines.
    EXPECT_EQ(saved, lines);
}

TEST_F(DossierEditorTest, EarlierYearsShowTheirOwnForm)
{
    // A 2023 form: its heading year, no "Jump setup" tab, its own 2023 controls, and no 2026
    // slalom width control.
    OpenNew(etClassicDossier2023);
    EXPECT_EQ(editor->Heading()->text().left(4), "2023");
    QStringList tabs;
    for (int t = 0; t < editor->Tabs()->count(); ++t)
        tabs << editor->Tabs()->tabText(t);
    EXPECT_FALSE(tabs.contains(QStringLiteral("Jump setup")));
    EXPECT_NE(editor->Control("ComboBoxOKXNAJump23"), nullptr);
    EXPECT_NE(editor->Control("ComboBoxCompetType"), nullptr);
    EXPECT_EQ(editor->Control("EditSlalomWidthB1B11"), nullptr);
    // A centre deviation of 3 is shown in red.
    Type("EditCenterDeviation", QStringLiteral("3"));
    EXPECT_EQ(Control<QLineEdit>("EditCenterDeviation")->palette().color(QPalette::Text),
              QColor(Qt::red));
    ShowTab(QStringLiteral("&Jump checklist"));
    ExpectNothingClipped(QStringLiteral("&Jump checklist"));
    test::SaveScreenshot(window.get(), QStringLiteral("dossier2023-jump-checklist.png"));
    // The typing made the form modified.
    EXPECT_FALSE(editor->GetModified() == false);
}

// Captions of all tabs in order, accelerators included.
QStringList TabCaptions(const QTabWidget *tabs)
{
    QStringList captions;
    for (int t = 0; t < tabs->count(); ++t)
        captions << tabs->tabText(t);
    return captions;
}

// The older and cableski form: the tabs of each kind, every tab laid out whole, the cableski
// captions, the notice's trick mode; pictures of the checklist and jump tabs.
TEST_F(DossierEditorTest, LegacyAndCableskiFormsShowTheirTabs)
{
    struct TCase {
        TElementType kind;
        const char *picture;
        QStringList tabs;
    };
    // Tabs every older form ends with, after its own.
    const QStringList common = {"&Jump", "&Measurement", "&Remarks", "&Notice", "&Dossier"};
    const TCase cases[] = {
        {etClassicDossier, "legacy-classic",
         QStringList{"&Competition", "Checklist &1", "Checklist &2", "Checklist &3"} + common},
        {etDisabledDossier, "legacy-disabled",
         QStringList{"&Competition", "Checklist &1", "Checklist &2", "Checklist &3"} + common},
        {etCableskiDossier, "cableski", QStringList{"&Competition", "Chec&klist"} + common},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.picture);
        OpenNew(c.kind);
        // Each of these kinds gets the older-form editor class.
        ASSERT_TRUE(dynamic_cast<TFormDossier *>(editor));
        EXPECT_EQ(TabCaptions(editor->Tabs()), c.tabs);
        for (int t = 0; t < editor->Tabs()->count(); ++t) {
            editor->Tabs()->setCurrentIndex(t);
            QApplication::processEvents();
            const QString tab = editor->Tabs()->tabText(t);
            ExpectNothingClipped(tab);
            const QString name = QString(tab)
                                     .remove(QLatin1Char('&'))
                                     .toLower()
                                     .replace(QLatin1Char(' '), QLatin1Char('-'));
            test::SaveScreenshot(window.get(), QStringLiteral("%1-%2.png").arg(c.picture, name));
        }
        // Every field shown is enabled, unlike the short read-only 2026 dossier.
        for (int i = 0; i < editor->Form().FieldCount(); ++i)
            if (editor->Form().Shown(i)) {
                EXPECT_TRUE(editor->Form().Enabled(i)) << editor->Form().Field(i).name;
            }
        const bool cableski = c.kind == etCableskiDossier;
        // Each control exists only in the kinds listed in its check.
        EXPECT_EQ(editor->Control("ComboBoxSpeedControlTrickMode") != nullptr, !cableski);
        EXPECT_EQ(editor->Control("EditSiteGPSCoors") != nullptr, c.kind != etDisabledDossier);
        EXPECT_EQ(editor->Control("ComboBoxOKXNAClassic21a") != nullptr,
                  c.kind == etClassicDossier);
        EXPECT_EQ(editor->Control("EditRightHeight135") != nullptr, c.kind == etClassicDossier);
        EXPECT_EQ(editor->Control("EditRightHeight125") != nullptr, c.kind == etDisabledDossier);
        if (cableski) {
            // The cableski form's 180 ratio caption has its own target and range, unlike the 2026
            // form's "0.266 (0.261-0.271)".
            EXPECT_EQ(editor->RatioCaption(rr180)->text(), "0.269 (0.264-0.274)");
            QStringList captions;
            for (const QLabel *label : editor->findChildren<QLabel *>())
                captions << label->text();
            EXPECT_TRUE(captions.contains(
                QStringLiteral("Top edge to 6.50m line (CTR 11.4b,h), left side (m)")));
            EXPECT_TRUE(captions.contains(
                QStringLiteral("Top edge to 7.00m line (CTR 11.4b,h), left side (m)")));
            EXPECT_TRUE(captions.contains(QStringLiteral("Width (CTR 11.4a) at top (m)")));
        }
    }
}

// One date rule in every date box: the survey's, the 2026 form's and the older forms' typed dates
// read the locale's short form and ISO dates, never rewrite what is being typed, and frame what is
// no date in red while the previous date stays.
TEST_F(DossierEditorTest, DateBoxesReadTheLocalFormAndIsoAndRefuseVisibly)
{
    OpenNew(etClassicDossier2026);
    // A cableski dossier and a slalom course are added to the same dossier, so one window holds
    // three date boxes of three editors.
    TFormDossier2026 *older = Open(file->AddElement("Cable", etCableskiDossier), window.get());
    THomologationElement *course = file->AddElement("Course", etClassicSlalomCourse);
    TFormElement *survey = TElementEditorFactory::Create(course, window.get());
    survey->SetServices({&ini, nullptr, &dialogs});
    survey->LoadFromLines(course->Lines());
    struct TBox {
        TFormElement *editor;
        const char *name;
    };
    const TBox boxes[] = {{editor, "cxDateEditBeginningCompetitionDate"},
                          {older, "EditCompetitionDate1"},
                          {survey, "DateTimeSurvey"}};
    // Select-all makes the typed text replace the box's text; Return, when asked for, ends the
    // typing.
    const auto type = [](TSurveyDateTimeEdit *box, const QString &text, bool leave) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        if (leave)
            QTest::keyClick(box, Qt::Key_Return);
    };
    const QDate may17(2026, 5, 17);
    // French and US English locales; each of the two texts must give 17 May 2026 in both.
    for (const QLocale &locale : {QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        for (const TBox &b : boxes) {
            SCOPED_TRACE(locale.name().toStdString() + " " + b.name);
            b.editor->setLocale(locale);
            auto *box = b.editor->findChild<TSurveyDateTimeEdit *>(QLatin1String(b.name));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->placeholderText().contains(TDateText::LocaleDateForm(locale)));
            for (const QString &text :
                 {QStringLiteral("17/05/2026"), QStringLiteral("2026-05-17")}) {
                // Clearing first keeps an earlier date from passing for the new one.
                box->Clear();
                type(box, text, true);
                EXPECT_EQ(box->date(), may17) << text.toStdString();
                EXPECT_FALSE(box->IsRefused());
            }
            // 31 February is no date: the box is marked refused, names the text in its tooltip,
            // keeps 17 May and shows the text as typed.
            type(box, QStringLiteral("31/02/2026"), true);
            EXPECT_TRUE(box->IsRefused());
            EXPECT_TRUE(box->toolTip().contains(QLatin1String("31/02/2026")));
            EXPECT_EQ(box->date(), may17);
            EXPECT_EQ(box->text(), "31/02/2026");
        }
    }

    // A store in the middle of typing (the edit history's pause) leaves the text alone; a
    // two-digit year lies in this century; the older form keeps its stored form.
    auto *typed = older->findChild<TSurveyDateTimeEdit *>(QLatin1String("EditCompetitionDate1"));
    older->setLocale(QLocale(QLocale::French, QLocale::France));
    // An unfinished year without Return, then a save in the middle of typing: the text stays
    // "7/3/202".
    type(typed, QStringLiteral("7/3/202"), false);
    std::vector<std::string> lines;
    older->SaveToLines(lines);
    EXPECT_EQ(typed->text(), "7/3/202");
    // In the French locale 7/3/2021 is 7 March 2021, shown with two-digit day and month.
    type(typed, QStringLiteral("7/3/2021"), true);
    EXPECT_EQ(typed->text(), "07/03/2021");
    // Two-digit year: "21" gives 2021.
    type(typed, QStringLiteral("5/3/21"), true);
    EXPECT_EQ(typed->date(), QDate(2021, 3, 5));
    older->SaveToLines(lines);
    ASSERT_GE(lines.size(), 20u);
    // Characters 5 to 14 of the older form's fifteenth line hold the stored date "05/03/2021".
    EXPECT_EQ(lines[14].substr(5, 10), "05/03/2021");
    // No message at all during the date checks.
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(DossierEditorTest, NavigationButtonsAndPageKeys)
{
    OpenNew(etClassicDossier2026);
    // The first button is the fallback; the one captioned "&< Previous" is picked from all of
    // them.
    auto *previous = editor->findChildren<QPushButton *>().at(0);
    for (QPushButton *b : editor->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("&< Previous"))
            previous = b;
    EXPECT_EQ(editor->Tabs()->currentIndex(), 0);
    EXPECT_FALSE(previous->isEnabled());
    Control<QLineEdit>("EditCompetitionName")->setFocus();
    // PageDown from a line edit moves to the next tab, which enables Previous.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(editor->Tabs()->currentIndex(), 1);
    EXPECT_TRUE(previous->isEnabled());
    // The last tab is "&Dossier", where Next is disabled.
    editor->Tabs()->setCurrentIndex(editor->Tabs()->count() - 1);
    EXPECT_EQ(editor->Tabs()->tabText(editor->Tabs()->currentIndex()), "&Dossier");
    for (QPushButton *b : editor->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Next &>")) {
            EXPECT_FALSE(b->isEnabled());
        }
    // The dossier view holds the printed text of the form.
    EXPECT_TRUE(
        editor->DossierView()->toPlainText().startsWith(QStringLiteral("International Water Ski")));
}

// A page made when its tab is first chosen shows at once, with its controls, in each kind's
// editor (a scroll area put into a page already shown would show only after the next events).
TEST_F(DossierEditorTest, PagesMadeWhenFirstChosenShowAtOnce)
{
    for (const TElementType kind : {etClassicDossier2026, etCableskiDossier}) {
        SCOPED_TRACE(KindName(kind));
        OpenNew(kind);
        for (int t = 0; t < editor->Tabs()->count(); ++t) {
            // No events are processed after choosing the tab, so visibility is checked as the page
            // is first made.
            editor->Tabs()->setCurrentIndex(t);
            const QString tab = editor->Tabs()->tabText(t);
            int controls = 0;
            for (QWidget *w : editor->Tabs()->currentWidget()->findChildren<QWidget *>()) {
                if (qobject_cast<QLabel *>(w) || qobject_cast<QPushButton *>(w)) {
                    ++controls;
                    EXPECT_TRUE(w->isVisible()) << tab.toStdString();
                }
            }
            // Every page has at least one label or button.
            EXPECT_GT(controls, 0) << tab.toStdString();
        }
    }
}

// The country list measures its choices when it opens (not when the form is made): the list still
// shows the longest country in full.
TEST_F(DossierEditorTest, ChoiceListOpensAsWideAsItsLongestChoice)
{
    OpenNew(etClassicDossier2026);
    auto *countries = Control<QComboBox>("ComboBoxOrganizingCountry");
    // More than 100 countries, so the width is measured over a long list.
    ASSERT_GT(countries->count(), 100);
    const QFontMetrics metrics(countries->font());
    int widest = 0;
    for (int c = 0; c < countries->count(); ++c)
        widest = std::max(widest, metrics.horizontalAdvance(countries->itemText(c)));
    // Opening the list measures its choices; the view must be at least as wide as the widest item
    // text.
    countries->showPopup();
    EXPECT_GE(countries->view()->minimumWidth(), widest);
    countries->hidePopup();
}

// The text pages are made when first shown or asked for: made after a zoom they show the stored
// texts in the zoomed fonts, as pages made before it were scaled, and an editor whose pages were
// never made saves the same lines.
TEST_F(DossierEditorTest, PagesMadeLateShowTheStoredTextsZoomedAndSaveTheSame)
{
    OpenNew(etClassicDossier2026);
    Type("EditCompetitionName", QStringLiteral("Late Pages Cup"));
    TypeMemo(dmRemarks, QStringLiteral("Calm water."));
    TypeMemo(dmNoticeRemarks, QStringLiteral("Bring a hat."));
    // The stored lines every later editor must save alike.
    editor->SaveToLines(element->Lines());
    const std::vector<std::string> stored = element->Lines();

    QWidget lateHolder;
    TFormDossier2026 *late = Open(element, &lateHolder);
    std::vector<std::string> unopened;
    // An editor whose pages were never shown or asked for saves the same lines.
    late->SaveToLines(unopened);
    EXPECT_EQ(unopened, stored);

    // Makes the notice page current, which fills its text, and returns its view.
    const auto notice = [](TFormDossier2026 *form) {
        auto *view = form->findChild<QPlainTextEdit *>(QStringLiteral("MemoNotice"));
        form->Tabs()->setCurrentWidget(view->parentWidget()); // its text is filled when shown
        return view;
    };
    QWidget earlyHolder;
    TFormDossier2026 *early = Open(element, &earlyHolder);
    // Asking for the dossier view makes every page; the notice is then shown, all before the zoom.
    early->DossierView(); // every page made and the notice shown before the zoom
    notice(early);
    // Both editors are zoomed in twice: the late one before its pages exist, the early one after.
    for (TFormDossier2026 *form : {late, early}) {
        form->ZoomIn();
        form->ZoomIn();
    }
    // Zoomed above the base dossier font, and equal in both editors.
    EXPECT_GT(late->DossierView()->font().pointSize(), DossierTextFont().pointSize());
    EXPECT_EQ(late->DossierView()->font(), early->DossierView()->font());
    EXPECT_EQ(notice(late)->font(), notice(early)->font());
    // The notice keeps the dossier font's family after the zoom.
    EXPECT_EQ(notice(late)->font().family(), DossierTextFont().family());
    EXPECT_EQ(late->MemoEdit(dmRemarks)->font(), early->MemoEdit(dmRemarks)->font());
    EXPECT_EQ(late->MemoEdit(dmRemarks)->toPlainText(), "Calm water.");
    EXPECT_EQ(late->MemoEdit(dmNoticeRemarks)->toPlainText(), "Bring a hat.");
    // The late notice is filled from the stored name.
    EXPECT_TRUE(notice(late)->toPlainText().contains(QStringLiteral("Late Pages Cup")));
    EXPECT_EQ(late->DossierView()->toPlainText(), early->DossierView()->toPlainText());
    std::vector<std::string> opened;
    late->SaveToLines(opened);
    // After being made late and zoomed, the pages still save the stored lines.
    EXPECT_EQ(opened, stored);
}

} // namespace
} // namespace zandavo
