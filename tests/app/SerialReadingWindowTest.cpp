// The serial reading window on its own: theodolite and port lists, the messages of "Start", the
// stored choices, the profile commands, saving the received data, and garbage on a real
// pseudo-terminal.

#include "EnumComPorts.h"
#include "SocatPair.h"
#include "TFormSerialReading.h"
#include "TSerialReadingWindow.h"
#include "dialogs/TScriptedDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace zandavo::test {
namespace {

using TKind = TScriptedDialogs::TKind;

// Reads a profile from the program's data/Theodolites folder next to the fixtures. A failed open
// is recorded as a test failure, and the bytes returned are then empty.
QByteArray ShippedProfile(const char *name)
{
    QFile file(QStringLiteral(ZANDAVO_TEST_FIXTURES "/../../data/Theodolites/")
               + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Each test gets a temporary folder holding a "shipped" and a "user" profile folder and an INI
// settings file. The window is held through a QPointer, so a window that destroyed itself on
// closing reads as null.
class SerialReadingWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Only the shipped folder exists at first; the user folder is left for WriteProfile or the
        // window to create.
        ASSERT_TRUE(QDir().mkpath(Shipped()));
        settings = std::make_unique<QSettings>(dir.filePath("settings.ini"), QSettings::IniFormat);
    }
    // A null QPointer makes this delete do nothing when the window already closed itself.
    void TearDown() override { delete window.data(); }

    QString Shipped() const { return dir.filePath("shipped"); }
    QString User() const { return dir.filePath("user"); }
    // Only the file's open is checked; an ASSERT here ends this helper, not the test.
    void WriteProfile(const QString &folder, const QString &name, const QByteArray &text)
    {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Any earlier window is destroyed first, so a second Open reads the stored settings anew. The
    // open and show-in-folder prompts only record the path and report success.
    TFormSerialReading *Open()
    {
        delete window.data();
        TSerialReadingPrompts prompts = TSerialReadingWindow::PromptsFrom(dialogs, nullptr);
        prompts.openFile = [this](const QString &path) {
            opened << path;
            return true;
        };
        prompts.showInFolder = [this](const QString &path) {
            shownInFolder << path;
            return true;
        };
        // The window keeps a reference to *settings, which therefore must outlive it; TearDown
        // deletes the window first.
        window = new TFormSerialReading(TTheodoliteFiles(Shipped(), User()), *settings, prompts);
        window->show();
        return window;
    }
    QStringList Errors() const { return dialogs.Texts(TKind::Error); }
    void Choose(const QString &theodolite, const QString &port)
    {
        // Qt::MatchFixedString matches case-insensitively, so "zeta 9.theo" finds "zeta 9.THEO". A
        // name not found gives index -1, which leaves no theodolite selected.
        window->TheodoliteList()->setCurrentIndex(
            window->TheodoliteList()->findText(theodolite, Qt::MatchFixedString));
        window->PortList()->setEditText(port);
    }
    // Idle: Start follows the port text, Stop disabled, Measurement hidden.
    void ExpectIdle()
    {
        EXPECT_FALSE(window->IsReading());
        // Start is enabled exactly when the port text is not blank after trimming.
        EXPECT_EQ(window->StartButton()->isEnabled(),
                  !window->PortList()->currentText().trimmed().isEmpty());
        EXPECT_FALSE(window->StopButton()->isEnabled());
        EXPECT_TRUE(window->MeasurementButton()->isHidden());
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    TScriptedDialogs dialogs;
    QPointer<TFormSerialReading> window;
    QStringList opened;
    QStringList shownInFolder;
};

TEST_F(SerialReadingWindowTest, TheodoliteListJoinsShippedAndUserProfiles)
{
    Open();
    // The shipped folder is still empty when the window opens, so the list starts empty.
    EXPECT_EQ(window->TheodoliteList()->count(), 0);
    EXPECT_EQ(window->windowTitle(), "Serial port reading");
    EXPECT_TRUE(window->StatusLabel()->isHidden());
    EXPECT_TRUE(window->DataArea()->isHidden());
    EXPECT_FALSE(window->HelpText()->isHidden());
    window->PortList()->setEditText("ttyS0");
    // A port is typed but no profile is chosen, which gives the first message.
    window->Start();
    EXPECT_EQ(Errors(), QStringList{"No theodolite selected."});

    WriteProfile(Shipped(), "Zeta 10.theo", "[Data]\nEnd={CR}\n");
    WriteProfile(Shipped(), "zeta 9.THEO", "[Data]\nEnd={CR}\n");
    WriteProfile(Shipped(), "Alpha.theo", "[Data]\nEnd={CR}\n");
    WriteProfile(Shipped(), "notes.txt", "");
    // "notes.txt" is not a .theo file, and "alpha.theo" and "Alpha.theo" differ only in case, so
    // the five files give three entries.
    WriteProfile(User(), "alpha.theo", "[Data]\nEnd={LF}\n");
    window->FillTheodoliteList();
    EXPECT_EQ(window->TheodoliteList()->count(), 3);
    QStringList names;
    for (int i = 0; i < window->TheodoliteList()->count(); ++i)
        names << window->TheodoliteList()->itemText(i);
    // The user's spelling of alpha is shown, and "zeta 9" comes before "Zeta 10": names compare
    // without case and numbers by value.
    EXPECT_EQ(names.join('|'), "alpha.theo|zeta 9.THEO|Zeta 10.theo");
    EXPECT_EQ(TTheodoliteFiles(Shipped(), User()).PathOf("ALPHA.theo"),
              QDir(User()).filePath("alpha.theo"))
        << "the user's profile wins";

    Choose("zeta 9.theo", "ttyS0");
    // The profile is deleted after the list was filled, so Start finds it missing only when it
    // looks for the file.
    ASSERT_TRUE(QFile::remove(QDir(Shipped()).filePath("zeta 9.THEO")));
    dialogs.ClearShown();
    window->Start();
    EXPECT_EQ(Errors(), QStringList{"Theodolite configuration file not found."});
    ExpectIdle();
}

TEST_F(SerialReadingWindowTest, PortEntriesAndPortNames)
{
    // Every named port appears once as a bare name, sorted with numbers by value (ttyS2 before
    // ttyS10). Then each port whose description is not blank appears as "name: = description". A
    // lone "COM" does not appear, and the nameless port appears only in the described part.
    EXPECT_EQ(PortEntries({{"ttyUSB0", "FT232R USB UART"},
                           {"COM", ""},
                           {"ttyS10", ""},
                           {"ttyS2", " "},
                           {"", "nameless"},
                           {"ttyACM0", "Total station"}})
                  .join('|'),
              "ttyACM0|ttyS2|ttyS10|ttyUSB0|: = nameless|ttyACM0: = Total station|"
              "ttyUSB0: = FT232R USB UART");
    struct TCase {
        const char *entry, *port;
    };
    // The name is the text before the first colon with the blanks removed, as in " /dev/pts/ 5 "
    // becoming "/dev/pts/5". Case is kept, and ":x" gives an empty name.
    for (const TCase &c :
         {TCase{"ttyUSB0: = FT232R USB UART", "ttyUSB0"}, TCase{"com1", "com1"},
          TCase{" /dev/pts/ 5 ", "/dev/pts/5"}, TCase{"COM3:", "COM3"}, TCase{":x", ""}})
        EXPECT_EQ(PortNameOfEntry(c.entry), c.port) << c.entry;
}

TEST_F(SerialReadingWindowTest, StartRefusesWhatCannotWork)
{
    // Each profile fails a different check: "unframed" has a start text but no end text, and
    // "half" has Stopbits=0, which the message reports as 1.5 stop bits. "good" passes both checks
    // but is given a port that does not exist.
    WriteProfile(Shipped(), "unframed.theo", "[Data]\nStart={STX}\n[HorzAngle]\nStartPos=2\n");
    WriteProfile(Shipped(), "half.theo", "[Com]\nStopbits=0\n[Data]\nEnd={CR}\n");
    WriteProfile(Shipped(), "good.theo", "[Data]\nEnd={CR}\n[TriggerButton]\nCommand=x\n");
    Open();
    ExpectIdle();
    // The settings are empty, so no port text is restored.
    EXPECT_FALSE(window->StartButton()->isEnabled()) << "no port text";
    struct TCase {
        const char *theodolite, *port, *message;
    };
    const TCase cases[] = {
        {"unframed.theo", "ttyS0", "The theodolite configuration gives neither an end text"},
        {"half.theo", "ttyS0", "1.5 stop bits are not supported on this system."},
        {"good.theo", "/nonexistent/tty0: = missing", "Cannot open port '/nonexistent/tty0'"},
    };
    for (const TCase &c : cases) {
        // The shown texts are cleared so that each case must yield exactly one error of its own.
        dialogs.ClearShown();
        Choose(c.theodolite, c.port);
        EXPECT_FALSE(window->Start()) << c.theodolite;
        ASSERT_EQ(Errors().size(), 1) << c.theodolite;
        EXPECT_TRUE(Errors()[0].startsWith(c.message)) << Errors()[0].toStdString();
        ExpectIdle();
        EXPECT_FALSE(window->HelpText()->isHidden());
    }
}

TEST_F(SerialReadingWindowTest, ChoicesAreKeptForTheNextWindow)
{
    WriteProfile(Shipped(), "Level.theo", "[Data]\nEnd={CR}\n");
    Open();
    Choose("Level.theo", "ttyUSB0: = adapter");
    window->close();
    // Closing an idle window asks nothing and schedules a deferred delete, which only these posted
    // events carry out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "closing destroys the window";
    EXPECT_EQ(settings->value("SerialReading/Theodolite").toString(), "Level.theo");
    EXPECT_EQ(settings->value("SerialReading/Port").toString(), "ttyUSB0: = adapter");
    // The stored name is changed in case only; the next window still selects "Level.theo", so the
    // stored choice is matched without case.
    settings->setValue("SerialReading/Theodolite", "LEVEL.THEO");
    Open();
    EXPECT_EQ(window->TheodoliteList()->currentText(), "Level.theo");
    EXPECT_EQ(window->PortList()->currentText(), "ttyUSB0: = adapter");
    // Start is enabled because the restored port text is not blank.
    EXPECT_TRUE(window->StartButton()->isEnabled());
}

TEST_F(SerialReadingWindowTest, EditingAShippedProfileCopiesItToTheUserFolder)
{
    WriteProfile(Shipped(), "Read only.theo", "[Data]\nEnd={CR}\n");
    const QString shipped = QDir(Shipped()).filePath("Read only.theo");
    // The shipped profile is made read-only to show that the copy made for editing is writable.
    ASSERT_TRUE(QFile::setPermissions(shipped, QFileDevice::ReadOwner));
    Open();
    window->EditTheoFile();
    EXPECT_EQ(Errors(), QStringList{"No theodolite selected."});
    // An empty port does not stop editing a profile.
    Choose("Read only.theo", "");
    window->EditTheoFile();
    const QString copy = QDir(User()).filePath("Read only.theo");
    EXPECT_EQ(opened.join('|'), copy);
    EXPECT_TRUE(QFileInfo(copy).isWritable());
    window->OpenInExplorer();
    EXPECT_EQ(shownInFolder.join('|'), copy) << "the user's copy is now the profile";
    // The owner gets write permission back before the temporary folder is removed.
    QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Ten megabytes of random bytes through the window's receive path while it reads from a real
// pseudo-terminal: no reading, and the buffer and the data area stay within their limits.
TEST_F(SerialReadingWindowTest, GarbageDeliversNothingWithinBoundedMemory)
{
    TSocatPair pair;
    ASSERT_TRUE(pair.Start()) << pair.Error().toStdString();
    WriteProfile(Shipped(), "Leica GSI-8.theo", ShippedProfile("Leica GSI-8.theo"));
    Open();
    Choose("Leica GSI-8.theo", pair.NearPath());
    ASSERT_TRUE(window->Start()) << Errors().join('\n').toStdString();
    QSignalSpy readings(window.data(), &TFormSerialReading::ReadingReceived);

    // The fixed seed gives the same bytes on every run.
    std::mt19937 random(7);
    QByteArray chunk;
    std::size_t largestBuffer = 0;
    // Chunks of 1 to 65536 bytes each, until ten megabytes are sent.
    for (qsizetype sent = 0; sent < 10 * 1024 * 1024; sent += chunk.size()) {
        chunk.resize(1 + random() % 65536);
        for (char &c : chunk)
            c = char(random());
        // The bytes go straight into the driver, and the buffer size is measured after each chunk.
        window->Driver().ReceiveBytes(chunk);
        largestBuffer = std::max(largestBuffer, window->Driver().ReceiveBuffer().size());
    }
    EXPECT_EQ(readings.count(), 0);
    EXPECT_LE(largestBuffer, TTheoFramer::kBufferLimit);
    window->FlushRawData();
    const QTextDocument *data = window->DataArea()->document();
    EXPECT_LE(data->blockCount(), TFormSerialReading::kDataLineLimit);
    int longest = 0;
    for (QTextBlock b = data->begin(); b.isValid(); b = b.next())
        longest = std::max(longest, b.length());
    // A control byte's name may straddle the break.
    EXPECT_LE(longest, TFormSerialReading::kDataLineLength + 8);
    EXPECT_EQ(Errors(), QStringList());

    // The window still reads: a record after the garbage is delivered.
    pair.Write("\r\n11....+00000012 21.102+17920860 22.102+09912340 31..00+00003387 "
               "32..00+00003380 \r\n");
    // The reading may already have arrived; otherwise wait up to 30 seconds.
    EXPECT_TRUE(readings.count() == 1 || readings.wait(30000));
    ASSERT_EQ(readings.count(), 1);
    // From the record: point 12; "+17920860" becomes 179.2086 and "+09912340" becomes 99.1234;
    // "+00003387" and "+00003380" become 3.387 and 3.38.
    EXPECT_EQ(ReadingLine(readings[0][0].value<TTheoReading>()),
              "12\t179.2086\t99.1234\t3.387\t3.38\tV");

    // What the data area shows is saved as text lines.
    dialogs.QueueFileName(dir.filePath("received.txt"));
    window->SaveDataAction()->trigger();
    EXPECT_EQ(dialogs.Texts(TKind::Information), QStringList{"File saved."});
    QFile saved(dir.filePath("received.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // Control bytes in the data area show as names such as {CR}{LF}, and each saved line ends in
    // CR LF.
    EXPECT_TRUE(bytes.endsWith("32..00+00003380 {CR}{LF}\r\n")) << bytes.right(60).toStdString();
}

} // namespace
} // namespace zandavo::test
