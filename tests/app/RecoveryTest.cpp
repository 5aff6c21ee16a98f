#include "MainFormFixture.h"
#include "RecoveryChild.h"

#include "TEditHistory.h"
#include "TFileName.h"
#include "TRecoveryStore.h"

#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QTest>

#include <csignal>

namespace zandavo::test {
namespace {

using TAnswer = TDialogs::TAnswer;
using TKind = TScriptedDialogs::TKind;

const QByteArray kOriginal = "[Note]\r\nElement=etNote\r\nold\r\n";

// A note file open in the main window, whose recovery file is written every few milliseconds.
class RecoveryTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        QDir(TRecoveryStore::DefaultFolder()).removeRecursively();
        MainFormTest::SetUp();
        store->Settings().setValue("Recovery/Interval", 10);
        store->Settings().sync();
        Restart();
        UseTestEditorFor(etNote);
        WriteFile("lake.hom", kOriginal);
    }
    void TearDown() override
    {
        MainFormTest::TearDown();
        QDir(TRecoveryStore::DefaultFolder()).removeRecursively();
    }

    // Opens the file, types into the note and waits for the recovery write; returns the bytes a
    // save would write.
    std::string EditAndWaitForRecovery()
    {
        EXPECT_TRUE(form->OpenFile(Path("lake.hom")));
        static_cast<TTestEditor *>(form->ShownEditor())->edit->setText("new|\u00E9t\u00E9");
        form->ShownEditor()->SetModified(true);
        form->Recovery().WriteNow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !RecoveryFiles().isEmpty(); }));
        return Dossier().WriteText();
    }
    // As after a crash: the window goes without its close flow, then the program starts again.
    void Abandon()
    {
        form.reset();
        Restart();
    }
    QStringList RecoveryFiles() const
    {
        return QDir(TRecoveryStore::DefaultFolder()).entryList({"*.rec"}, QDir::Files);
    }
};

TEST_F(RecoveryTest, EditOfAnAbandonedWindowIsRecoveredByteForByte)
{
    const std::string edited = EditAndWaitForRecovery();
    ASSERT_EQ(RecoveryFiles().size(), 1);
    EXPECT_NE(edited, kOriginal.toStdString());
    // The recovery file is never beside the document.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.rec", "*.lock"}, QDir::Files), QStringList());
    Abandon();

    dialogs.QueueAnswer(TAnswer::Yes);
    form->RunCommandLine();
    const QStringList asked = dialogs.Texts(TKind::Recovery);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("Recover unsaved changes of "
                                    + QDir::toNativeSeparators(Path("lake.hom")) + " from "))
        << asked[0].toStdString();
    ASSERT_NE(form->Dossier(), nullptr);
    EXPECT_EQ(QString::fromStdString(Dossier().FileName()), Path("lake.hom"));
    EXPECT_TRUE(Dossier().IsModified());
    EXPECT_EQ(form->ModifiedPanelText(), "Modified");
    EXPECT_EQ(Dossier().WriteText(), edited);
    EXPECT_EQ(ReadFile("lake.hom"), kOriginal);

    // Written only when the user saves; the save removes the recovery file.
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(ReadFile("lake.hom").toStdString(), edited);
    EXPECT_EQ(RecoveryFiles(), QStringList());
}

TEST_F(RecoveryTest, LaterKeepsTheRecoveryFileAndDiscardRemovesIt)
{
    EditAndWaitForRecovery();
    Abandon();

    dialogs.QueueAnswer(TAnswer::Cancel); // Later
    EXPECT_FALSE(form->OfferRecovery());
    EXPECT_EQ(dialogs.Texts(TKind::Recovery).size(), 1);
    EXPECT_EQ(form->Dossier(), nullptr);
    EXPECT_EQ(RecoveryFiles().size(), 1);

    Restart(); // a normal end and start: offered again
    dialogs.ClearShown();
    dialogs.QueueAnswer(TAnswer::No); // Discard
    EXPECT_FALSE(form->OfferRecovery());
    EXPECT_EQ(dialogs.Texts(TKind::Recovery).size(), 1);
    EXPECT_EQ(RecoveryFiles(), QStringList());
    EXPECT_EQ(ReadFile("lake.hom"), kOriginal);

    Restart();
    dialogs.ClearShown();
    EXPECT_FALSE(form->OfferRecovery());
    EXPECT_EQ(dialogs.Texts(TKind::Recovery), QStringList());
}

TEST_F(RecoveryTest, CloseWithoutSavingRemovesItAndARunningInstanceKeepsItsOwn)
{
    EditAndWaitForRecovery();
    // Another window of a running program does not see this one's recovery file.
    TScriptedDialogs otherDialogs;
    {
        TMainForm other(*ini, store->Settings(), &otherDialogs);
        EXPECT_FALSE(other.OfferRecovery());
        EXPECT_EQ(otherDialogs.Texts(TKind::Recovery), QStringList());
    }
    EXPECT_EQ(RecoveryFiles().size(), 1);

    dialogs.QueueAnswer(TAnswer::No); // do not save
    ASSERT_TRUE(form->CloseFile());
    EXPECT_EQ(RecoveryFiles(), QStringList());
    EXPECT_EQ(ReadFile("lake.hom"), kOriginal);
}

// The program process is killed (SIGKILL) once its recovery file is written: the next start
// recovers the edit byte for byte, Discard removes the file, and the .hom file is never written.
TEST_F(RecoveryTest, KilledProgramIsRecoveredByteForByteOrDiscarded)
{
    auto editAndKill = [this] {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {kRecoveryChildSwitch, dir.path()});
        EXPECT_TRUE(child.waitForStarted());
        QByteArray said;
        while (!said.contains("written\n") && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        EXPECT_TRUE(said.contains("written\n")) << "exit code " << child.exitCode();
        const qint64 pid = child.processId();
        EXPECT_GT(pid, 0);
        if (pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        EXPECT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(RecoveryFiles().size(), 1);
        EXPECT_EQ(ReadFile("lake.hom"), kOriginal);
        return ReadFile("expected.bin");
    };

    const QByteArray edited = editAndKill();
    ASSERT_FALSE(edited.isEmpty());
    ASSERT_NE(edited, kOriginal);
    Restart();
    dialogs.QueueAnswer(TAnswer::No); // Discard
    EXPECT_FALSE(form->OfferRecovery());
    EXPECT_EQ(dialogs.Texts(TKind::Recovery).size(), 1);
    EXPECT_EQ(RecoveryFiles(), QStringList());
    EXPECT_EQ(ReadFile("lake.hom"), kOriginal);

    ASSERT_EQ(editAndKill(), edited);
    Restart();
    dialogs.QueueAnswer(TAnswer::Yes); // Recover
    ASSERT_TRUE(form->OfferRecovery());
    ASSERT_NE(form->Dossier(), nullptr);
    EXPECT_EQ(QByteArray::fromStdString(Dossier().WriteText()), edited);
    EXPECT_EQ(form->ModifiedPanelText(), "Modified");
    EXPECT_EQ(ReadFile("lake.hom"), kOriginal);
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(ReadFile("lake.hom"), edited);
    EXPECT_EQ(RecoveryFiles(), QStringList());
}

// With the two-minute interval, an undo step is kept at once, and the next one no sooner than ten
// seconds after.
TEST_F(RecoveryTest, UndoStepIsKeptWithoutWaitingForTheInterval)
{
    store->Settings().setValue("Recovery/Interval", TRecoveryStore::kDefaultIntervalMs);
    store->Settings().sync();
    Restart();
    ASSERT_TRUE(form->OpenFile(Path("lake.hom")));
    auto *editor = static_cast<TTestEditor *>(form->ShownEditor());
    editor->edit->setText("first");
    editor->SetModified(true);
    form->History().Commit();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !RecoveryFiles().isEmpty(); }));
    const QString path = form->Recovery().CurrentPath();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("first"));
    written.close();

    ASSERT_TRUE(form->Undo());
    QTest::qWait(50);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("first")) << "not again within ten seconds";
}

TEST(RecoveryStoreTest, FileFormKeepsNamesAndBytes)
{
    TRecoveryStore::TSnapshot snapshot{"/lake/line\nbreak%.hom", "Homologation 2",
                                       std::string("a\r\n\0\xE9\n", 6), TFileIdentity{}, true};
    snapshot.disk = TFileIdentity{7, 8, 9, -10, 0xfedcba9876543210ull};
    const QByteArray encoded = TRecoveryStore::Encode(snapshot);
    const auto decoded = TRecoveryStore::Decode(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->fileName, snapshot.fileName);
    EXPECT_EQ(decoded->title, snapshot.title);
    EXPECT_EQ(decoded->text, snapshot.text);
    EXPECT_EQ(decoded->disk, snapshot.disk);
    EXPECT_TRUE(decoded->complete);
    // Cut short, or one byte changed: read, but not complete.
    EXPECT_FALSE(TRecoveryStore::Decode(encoded.chopped(1))->complete);
    QByteArray changed = encoded;
    changed[changed.size() - 1] = 'x';
    EXPECT_FALSE(TRecoveryStore::Decode(changed)->complete);
    // A name that is not UTF-8 keeps its bytes.
    snapshot.fileName = TFileName::FromBytes("/lac\xE9.hom");
    EXPECT_EQ(TRecoveryStore::Decode(TRecoveryStore::Encode(snapshot))->fileName,
              snapshot.fileName);
    EXPECT_FALSE(TRecoveryStore::Decode("[Note]\r\nElement=etNote\r\n"));
    EXPECT_FALSE(TRecoveryStore::Decode("Zandavo recovery 1\nno end"));
}

} // namespace
} // namespace zandavo::test
