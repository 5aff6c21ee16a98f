#include "MainFormFixture.h"
#include "SecondInstanceChild.h"

#include "FileIdentity.h"
#include "TDocumentController.h"
#include "TDocumentLock.h"
#include "TEditHistory.h"
#include "TFileName.h"
#include "TRecoveryStore.h"
#include "assistants/TAssistantCommands.h"
#include "dialogs/TMessageBoxDialogs.h"
#include "dossier/TLargeNoteView.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

// Work is never lost to another window, a change on disk or a recovery: the file as read is
// remembered and checked before every save and when the window comes back.

namespace zandavo::test {
namespace {

using TAnswer = TDialogs::TAnswer;
using TKind = TScriptedDialogs::TKind;

const QByteArray kOriginal = "[Note]\r\nElement=etNote\r\nold\r\n";

class FileSafetyTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        QDir(TRecoveryStore::DefaultFolder()).removeRecursively();
        MainFormTest::SetUp();
        UseTestEditorFor(etNote);
        WriteFile("lake.hom", kOriginal);
    }
    void TearDown() override
    {
        MainFormTest::TearDown();
        QDir(TRecoveryStore::DefaultFolder()).removeRecursively();
    }

    static void Type(TMainForm &window, const QString &text)
    {
        auto *editor = static_cast<TTestEditor *>(window.ShownEditor());
        editor->edit->setText(text);
        editor->SetModified(true);
    }
    QStringList Choices(const TScriptedDialogs &from) const { return from.Texts(TKind::Choice); }
    void CheckHugeElementOpensReadOnlyAndIsSavedWhole(const std::string &section,
                                                      const QString &name);
    QStringList RecoveryFiles() const
    {
        return QDir(TRecoveryStore::DefaultFolder()).entryList({"*.rec"}, QDir::Files);
    }
    // As after a crash: the window goes without its close flow, then the program starts again.
    void Abandon()
    {
        form.reset();
        Restart();
    }
    std::string Edited(const QString &text)
    {
        EXPECT_TRUE(form->OpenFile(Path("lake.hom")));
        Type(*form, text);
        form->Recovery().WriteNow();
        EXPECT_EQ(RecoveryFiles().size(), 1);
        return Dossier().WriteText();
    }
};

// The same file in two windows: the second save asks instead of undoing the first one's.
TEST_F(FileSafetyTest, SecondWindowSavingOverTheFirstOnesSaveAsks)
{
    ASSERT_TRUE(form->OpenFile(Path("lake.hom")));
    TScriptedDialogs otherDialogs;
    TMainForm other(*ini, store->Settings(), &otherDialogs);
    otherDialogs.QueueChoice(2); // open anyway
    ASSERT_TRUE(other.OpenFile(Path("lake.hom")));
    ASSERT_EQ(Choices(otherDialogs).size(), 1);
    EXPECT_TRUE(Choices(otherDialogs)[0].contains("is open in another window"))
        << Choices(otherDialogs)[0].toStdString();

    Type(*form, "from A");
    ASSERT_TRUE(form->Save());
    const QByteArray saved = ReadFile("lake.hom");
    EXPECT_TRUE(saved.contains("from A"));

    Type(other, "from B");
    EXPECT_FALSE(other.Save()); // closed: nothing written
    ASSERT_EQ(Choices(otherDialogs).size(), 2);
    EXPECT_TRUE(Choices(otherDialogs)[1].contains("was changed by another program"));
    EXPECT_EQ(ReadFile("lake.hom"), saved);
    EXPECT_EQ(other.ModifiedPanelText(), "Modified");

    otherDialogs.QueueChoice(0); // overwrite
    ASSERT_TRUE(other.Save());
    EXPECT_TRUE(ReadFile("lake.hom").contains("from B"));
    EXPECT_EQ(other.ModifiedPanelText(), "");
    // Nothing changed since: no question, and the first window's unchanged save writes nothing.
    otherDialogs.QueueChoice(0);
    EXPECT_TRUE(other.Save());
    EXPECT_EQ(Choices(otherDialogs).size(), 3);
}

TEST_F(FileSafetyTest, SaveWithoutChangesLeavesTheFileItsBytesAndItsTime)
{
    ASSERT_TRUE(form->OpenFile(Path("lake.hom")));
    ASSERT_TRUE(form->Save()); // now in the program's own form
    const QByteArray written = ReadFile("lake.hom");
    ASSERT_NE(written, kOriginal);
    // Touched since (same bytes): still nothing to write.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(Path("lake.hom").toStdString(), old);
    const auto inode = StatFile(Path("lake.hom").toStdString())->inode;
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(ReadFile("lake.hom"), written);
    EXPECT_EQ(std::filesystem::last_write_time(Path("lake.hom").toStdString()), old);
    EXPECT_EQ(StatFile(Path("lake.hom").toStdString())->inode, inode);

    // Another program's save meanwhile is not undone by it either: it asks.
    WriteFile("lake.hom", "[Note]\r\nElement=etNote\r\nsomeone else\r\n");
    EXPECT_FALSE(form->Save());
    EXPECT_EQ(Choices(dialogs).size(), 1);
    EXPECT_TRUE(ReadFile("lake.hom").contains("someone else"));
}

TEST_F(FileSafetyTest, FileChangedOnDiskIsOfferedForReloadWhenTheWindowComesBack)
{
    ASSERT_TRUE(form->OpenFile(Path("lake.hom")));
    auto activate = [this] {
        QEvent event(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &event);
        QCoreApplication::processEvents();
    };
    activate();
    EXPECT_EQ(Choices(dialogs), QStringList()); // nothing changed

    WriteFile("lake.hom", "[Note]\r\nElement=etNote\r\nchanged elsewhere\r\n");
    dialogs.QueueChoice(0); // reload
    activate();
    ASSERT_EQ(Choices(dialogs).size(), 1);
    EXPECT_TRUE(Choices(dialogs)[0].contains("Reload it?"));
    EXPECT_EQ(static_cast<TTestEditor *>(form->ShownEditor())->edit->text(), "changed elsewhere");

    // Keeping this version: not asked again for the same change.
    WriteFile("lake.hom", "[Note]\r\nElement=etNote\r\nagain\r\n");
    dialogs.QueueChoice(1);
    activate();
    activate();
    EXPECT_EQ(Choices(dialogs).size(), 2);
    EXPECT_EQ(static_cast<TTestEditor *>(form->ShownEditor())->edit->text(), "changed elsewhere");
}

// A second running program on the same file is told; once that program is gone, its mark counts
// for nothing.
TEST_F(FileSafetyTest, SecondInstanceIsToldAndAStaleMarkIsIgnored)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {kSecondInstanceSwitch, Path("lake.hom")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    while (!said.contains("open\n") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("open\n")) << "exit code " << child.exitCode();

    // Cancel, then switch to that window (the other process answers): the file open here stays
    // open. Then read-only.
    WriteFile("other.hom", kOriginal);
    ASSERT_TRUE(form->OpenFile(Path("other.hom")));
    EXPECT_FALSE(form->OpenFile(Path("lake.hom")));
    ASSERT_EQ(Choices(dialogs).size(), 1);
    EXPECT_TRUE(Choices(dialogs)[0].contains(QString::number(child.processId())))
        << Choices(dialogs)[0].toStdString();
    ASSERT_NE(form->Dossier(), nullptr);
    EXPECT_EQ(QString::fromStdString(Dossier().FileName()), Path("other.hom"));
    dialogs.QueueChoice(0);
    EXPECT_FALSE(form->OpenFile(Path("lake.hom")));
    EXPECT_EQ(QString::fromStdString(Dossier().FileName()), Path("other.hom"));
    EXPECT_EQ(Errors(), QStringList());
    dialogs.QueueChoice(1);
    ASSERT_TRUE(form->OpenFile(Path("lake.hom")));
    EXPECT_TRUE(form->Documents().IsReadOnly());
    Type(*form, "mine");
    dialogs.QueueAnswer(TAnswer::No);
    ASSERT_TRUE(form->CloseFile());

    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(30000));
    dialogs.ClearShown();
    ASSERT_TRUE(form->OpenFile(Path("lake.hom")));
    EXPECT_EQ(Choices(dialogs), QStringList());
    EXPECT_FALSE(form->Documents().IsReadOnly());
}

// A recovery copy cut short at a line end is no complete copy: it says so, and saving over the
// file asks as for a file read in part.
TEST_F(FileSafetyTest, RecoveryCopyCutAtALineEndIsNotTakenAsComplete)
{
    Edited("one|two|three|four");
    const QString copy = QDir(TRecoveryStore::DefaultFolder()).filePath(RecoveryFiles()[0]);
    Abandon();
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(file.resize(bytes.indexOf("two\r\n") + 5)); // the lines after "two" are gone
    file.close();
    const auto decoded = TRecoveryStore::Decode(bytes.left(bytes.indexOf("two\r\n") + 5));
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->complete);

    dialogs.QueueAnswer(TAnswer::Yes);
    ASSERT_TRUE(form->OfferRecovery());
    ASSERT_EQ(dialogs.Texts(TKind::Recovery).size(), 1);
    EXPECT_TRUE(dialogs.Texts(TKind::Recovery)[0].contains("not written completely"));
    ASSERT_EQ(dialogs.Texts(TKind::Warning).size(), 1);
    dialogs.QueueAnswer(TAnswer::Cancel); // the keep-a-copy question
    EXPECT_FALSE(form->Save());
    ASSERT_EQ(dialogs.Texts(TKind::YesNoCancel).size(), 1);
    EXPECT_TRUE(dialogs.Texts(TKind::YesNoCancel)[0].contains("was not read completely"));
    EXPECT_EQ(ReadFile("lake.hom"), kOriginal);
}

// A file saved after the copy was made keeps its newer content: the copy opens as a document of
// its own, and Save asks for a name.
TEST_F(FileSafetyTest, RecoveryCopyOlderThanTheFileOpensAsAnUnsavedCopy)
{
    const std::string edited = Edited("from the crashed window");
    Abandon();
    const QByteArray newer = "[Note]\r\nElement=etNote\r\nsaved later\r\n";
    WriteFile("lake.hom", newer);

    dialogs.QueueAnswer(TAnswer::Yes);
    ASSERT_TRUE(form->OfferRecovery());
    const QString offer = dialogs.Texts(TKind::Recovery).value(0);
    EXPECT_TRUE(offer.contains("was changed since this copy was made")) << offer.toStdString();
    EXPECT_TRUE(offer.contains("last saved")) << offer.toStdString();
    ASSERT_NE(form->Dossier(), nullptr);
    EXPECT_EQ(Dossier().FileName(), "");
    EXPECT_EQ(Dossier().FileTitleName(), "lake (recovered).hom");
    EXPECT_EQ(Dossier().WriteText(), edited);

    EXPECT_FALSE(form->Save()); // the name dialog, cancelled
    ASSERT_EQ(dialogs.Texts(TKind::SaveFile).size(), 1);
    EXPECT_EQ(dialogs.Texts(TKind::SaveFile)[0], Path("lake (recovered).hom"));
    EXPECT_EQ(ReadFile("lake.hom"), newer);
    dialogs.QueueFileName(Path("lake (recovered).hom"));
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(ReadFile("lake (recovered).hom").toStdString(), edited);
    EXPECT_EQ(ReadFile("lake.hom"), newer);
}

TEST_F(FileSafetyTest, RecoveryIntervalSettingIsANumberWithinItsLimits)
{
    struct Row {
        QVariant stored;
        int interval;
    };
    const Row rows[] = {
        {"abc", TRecoveryStore::kDefaultIntervalMs},
        {0, TRecoveryStore::kDefaultIntervalMs},
        {-5, TRecoveryStore::kDefaultIntervalMs},
        {10, TRecoveryStore::kDefaultIntervalMs},
        {"9999", TRecoveryStore::kDefaultIntervalMs},
        {"10000", 10000},
        {600000, 600000},
        {3600001, TRecoveryStore::kDefaultIntervalMs},
    };
    for (const Row &r : rows)
        EXPECT_EQ(TRecoveryStore::IntervalFromSetting(r.stored), r.interval)
            << r.stored.toString().toStdString();

    // "abc" once made the window rewrite its copy every millisecond.
    store->Settings().setValue("Recovery/Interval", "abc");
    Restart();
    EXPECT_EQ(form->Recovery().Interval(), TRecoveryStore::kDefaultIntervalMs);
    ASSERT_TRUE(form->OpenFile(Path("lake.hom")));
    // Each undo step asks for a copy: the first is written at once, the next not within 10 s.
    Type(*form, "typed");
    form->History().Commit();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !RecoveryFiles().isEmpty(); }));
    const QString copy = form->Recovery().CurrentPath();
    const QDateTime first = QFileInfo(copy).fileTime(QFileDevice::FileModificationTime);
    for (int i = 0; i < 5; ++i) {
        Type(*form, QStringLiteral("typed %1").arg(i));
        form->History().Commit();
        QTest::qWait(40);
    }
    EXPECT_EQ(QFileInfo(copy).fileTime(QFileDevice::FileModificationTime), first);
}

// Copies, their folder and the settings file are the user's alone; the window says when no copy
// can be written, until one can.
TEST_F(FileSafetyTest, RecoveryFilesArePrivateAndAMissingCopyShows)
{
    Edited("private");
    const QString folder = TRecoveryStore::DefaultFolder();
    namespace fs = std::filesystem;
    const auto mode = [](const QString &path) {
        return fs::status(path.toStdString()).permissions() & fs::perms::mask;
    };
    EXPECT_EQ(mode(folder), fs::perms::owner_all);
    EXPECT_EQ(mode(form->Recovery().CurrentPath()), fs::perms::owner_read | fs::perms::owner_write);
    dialogs.QueueAnswer(TAnswer::No); // do not save
    ASSERT_TRUE(form->close());
    EXPECT_EQ(mode(store->Settings().fileName()), fs::perms::owner_read | fs::perms::owner_write);

    Restart();
    ASSERT_TRUE(form->OpenFile(Path("lake.hom")));
    // The folder's place is taken by a file: nothing can be written there, even by root.
    QDir(folder).removeRecursively();
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    auto *panel = form->findChild<QLabel *>("PanelRecovery");
    ASSERT_NE(panel, nullptr);
    Type(*form, "unprotected");
    form->Recovery().WriteOrReport();
    EXPECT_TRUE(panel->isVisibleTo(form.get()));
    EXPECT_TRUE(panel->toolTip().contains("cannot be made")) << panel->toolTip().toStdString();
    QFile::remove(folder);
    form->Recovery().WriteOrReport();
    EXPECT_FALSE(panel->isVisibleTo(form.get()));
    EXPECT_EQ(RecoveryFiles().size(), 1);
}

TEST_F(FileSafetyTest, UnreadableRecoveryFilesAreListedOnce)
{
    QDir().mkpath(TRecoveryStore::DefaultFolder());
    const QString odd = QDir(TRecoveryStore::DefaultFolder()).filePath("odd.rec");
    QFile file(odd);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Zandavo recovery 9\nfrom another version\n");
    file.close();

    dialogs.QueueChoice(1); // keep aside
    EXPECT_FALSE(form->OfferRecovery());
    ASSERT_EQ(Choices(dialogs).size(), 1);
    EXPECT_TRUE(Choices(dialogs)[0].contains(QDir::toNativeSeparators(odd)));
    EXPECT_TRUE(QFileInfo::exists(odd + ".kept"));
    EXPECT_FALSE(form->OfferRecovery());
    EXPECT_EQ(Choices(dialogs).size(), 1);
}

// Accepting a recovery at start no longer passes over the file named on the command line, and a
// file that fails to open leaves the start assistant.
TEST_F(FileSafetyTest, CommandLineFileOpensAlongsideARecoveredDocument)
{
    Edited("recovered");
    Abandon();
    WriteFile("other.hom", kOriginal);
    QStringList elsewhere;
    form->SetOpenElsewhere([&](const QString &fileName) { elsewhere << fileName; });
    form->SetCommandLine({Path("other.hom")});
    dialogs.QueueAnswer(TAnswer::Yes);
    form->RunCommandLine();
    ASSERT_NE(form->Dossier(), nullptr);
    EXPECT_EQ(QString::fromStdString(Dossier().FileName()), Path("lake.hom"));
    EXPECT_EQ(elsewhere, QStringList{Path("other.hom")});
}

// A file named on the command line that does not open (another window has it, and the question
// is cancelled) leaves the start assistant rather than an empty window.
TEST_F(FileSafetyTest, FailedOpenAtStartShowsTheStartAssistant)
{
    TScriptedDialogs otherDialogs;
    TMainForm other(*ini, store->Settings(), &otherDialogs);
    ASSERT_TRUE(other.OpenFile(Path("lake.hom")));
    form->SetCommandLine({Path("lake.hom")});
    form->RunCommandLine(); // the question about the other window, closed
    EXPECT_EQ(Choices(dialogs).size(), 1);
    EXPECT_EQ(form->Dossier(), nullptr);
    EXPECT_NE(form->Assistants().StartAssistant(), nullptr);
}

// The recovery question's default button keeps the copy: a stray Enter or Space recovers nothing.
TEST(RecoveryQuestionTest, LaterIsTheDefaultButton)
{
    QWidget parent;
    TMessageBoxDialogs boxes(&parent, [] { return QStringLiteral("Homologation"); });
    QString defaultCaption;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QPushButton *button = box->defaultButton()) {
            defaultCaption = button->text();
            button->click();
        } else {
            box->reject();
        }
    });
    EXPECT_EQ(boxes.AskRecoverDiscardLater("Recover unsaved changes?"), TAnswer::Cancel);
    EXPECT_EQ(defaultCaption, "&Later");
}

// Saves through a link, under a 250-byte name and under a name that is not UTF-8 keep the file
// what it was.
TEST_F(FileSafetyTest, SavesKeepTheFileWhatItWas)
{
    namespace fs = std::filesystem;
    const fs::path folder = dir.path().toStdString();
    fs::create_symlink(folder / "lake.hom", folder / "link.hom");
    ::chmod((folder / "lake.hom").c_str(), 0640);
    const std::string longName = std::string(246, 'l') + ".hom";
    const std::string latin1Name = "lac \xE9t\xE9.hom";
    for (const std::string &name : {std::string("link.hom"), longName, latin1Name}) {
        if (name != "link.hom")
            std::ofstream(folder / name, std::ios::binary) << kOriginal.toStdString();
        const QString path =
            TFileName::FromBytes(QByteArray::fromStdString((folder / name).string()));
        ASSERT_TRUE(form->OpenFile(path)) << name;
        Type(*form, "saved");
        ASSERT_TRUE(form->Save()) << name;
        std::ifstream in(folder / name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(bytes.find("saved"), std::string::npos) << name;
        EXPECT_EQ(Dossier().DiskChange(), TDiskChange::dcNone) << name;
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.hom"));
    EXPECT_EQ(fs::status(folder / "lake.hom").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(fs::exists(folder
                            / "lac \xEF\xBF\xBD"
                              "t\xEF\xBF\xBD.hom"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 4u); // lake, link, the long name, the Latin-1 name: no temporary file left
    fs::remove(folder / latin1Name); // which the temporary folder's own clean-up cannot name
}

// A note, or a dossier form with a memo, far past what an editor takes opens at once, read-only
// with a notice, and is saved whole; the window goes on answering.
TEST_F(FileSafetyTest, HugeNoteOpensReadOnlyAndIsSavedWhole)
{
    for (const char *section :
         {"[Note]\r\nElement=etNote\r\n", "[Dossier 2026]\r\nElement=etClassicDossier2026\r\n"}) {
        SCOPED_TRACE(section);
        CheckHugeElementOpensReadOnlyAndIsSavedWhole(section, section[1] == 'N' ? "huge-note.hom"
                                                                                : "huge-form.hom");
    }
}

void FileSafetyTest::CheckHugeElementOpensReadOnlyAndIsSavedWhole(const std::string &section,
                                                                  const QString &name)
{
    std::string bytes = section;
    const std::string line = std::string(98, 'x') + "\r\n";
    while (bytes.size() <= TLargeNoteView::kEditableBytes + 1024 * 1024)
        bytes += line;
    WriteFile(name, QByteArray::fromStdString(bytes));
    ASSERT_TRUE(form->OpenFile(Path(name)));
    auto *view = qobject_cast<TLargeNoteView *>(form->ShownEditor());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Text()->isReadOnly());
    EXPECT_TRUE(view->Notice()->text().contains("read-only"))
        << view->Notice()->text().toStdString();
    EXPECT_LE(std::size_t(view->Text()->toPlainText().size()), TLargeNoteView::kShownBytes);
    EXPECT_TRUE(view->Text()->toPlainText().startsWith(QString(98, 'x') + "\n"));

    ASSERT_TRUE(form->AddElement(etNote));
    EXPECT_EQ(CurrentRow(), 1);
    form->ElementList()->setFocus();
    QTest::keyClick(form->ElementList(), Qt::Key_Home);
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_NE(qobject_cast<TLargeNoteView *>(form->ShownEditor()), nullptr);
    ASSERT_TRUE(form->Save());
    const QByteArray saved = ReadFile(name);
    EXPECT_TRUE(saved.startsWith(QByteArray::fromStdString(bytes)));
    EXPECT_GT(saved.size(), qsizetype(bytes.size()));
}

} // namespace
} // namespace zandavo::test
