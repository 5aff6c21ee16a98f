// The real serial path: the main window's "Rs232c" window on one end of a socat pseudo-terminal
// pair, the test playing the instrument on the other end, the survey editor receiving the readings.

#include "MainFormFixture.h"
#include "SocatPair.h"
#include "SurveyEditorFixture.h"
#include "TFormSerialReading.h"
#include "TSerialReadingWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sys/resource.h>

namespace zandavo::test {
namespace {

using TKind = TScriptedDialogs::TKind;
using TAnswer = TDialogs::TAnswer;

const QString kProfiles = QStringLiteral(ZANDAVO_TEST_FIXTURES "/../../data/Theodolites");

QByteArray SampleStream(const char *profile)
{
    QFile file(QStringLiteral(ZANDAVO_TEST_FIXTURES "/theo/%1.stream").arg(profile));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << profile;
    return file.readAll();
}

// Runs the events until the condition holds; false when it did not within the time.
bool WaitUntil(const std::function<bool()> &condition, int milliseconds = 30000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
    return true;
}

class SerialReadingTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        ASSERT_TRUE(pair.Start()) << pair.Error().toStdString();
        // The program's own data folder holds the shipped profiles.
        const QDir theodolites(Path("program/Data/Theodolites"));
        ASSERT_TRUE(QDir().mkpath(theodolites.path()));
        for (const QString &name : QDir(kProfiles).entryList({"*.theo"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(kProfiles).filePath(name), theodolites.filePath(name)));
        ini->ChooseFolders({Path("program").toStdString(), {}, {}, {}});

        WriteFile("course.hom", "[Course]\r\nElement=etClassicSlalomCourse\r\nStations=Polar\r\n");
        ASSERT_TRUE(form->OpenFile(Path("course.hom")));
        editor = qobject_cast<TFormH *>(form->ShownEditor());
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override
    {
        // The test's window goes first, without its closing question.
        delete window.data();
        MainFormTest::TearDown();
    }

    // "Rs232c", the profile and the pseudo-terminal typed as the port, "Start".
    void StartReading(const char *theodolite)
    {
        Action("ActionSerialReading")->trigger();
        window = form->SerialReading().Window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        QComboBox *list = window->TheodoliteList();
        list->setCurrentIndex(list->findText(QLatin1String(theodolite)));
        window->PortList()->setEditText(pair.NearPath());
        QTest::mouseClick(window->StartButton(), Qt::LeftButton);
        ASSERT_TRUE(window->IsReading()) << Errors().join('\n').toStdString();
    }
    int Row(const char *point) const
    {
        return editor->RowOfPoint(editor->Survey().FindPoint(point));
    }
    QString Cell(int col, const char *point) const
    {
        return editor->PointsGrid()->Cells(col, Row(point)).trimmed();
    }
    void SelectRow(const char *point) { editor->PointsGrid()->SetCurrentCell(1, Row(point)); }
    // A click on the point's name in the fixed column.
    void ClickName(const char *point)
    {
        QHeaderView *names = editor->PointsGrid()->verticalHeader();
        const int section = Row(point) - editor->PointsGrid()->FixedRows();
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                          QPoint(names->width() / 2, names->sectionViewportPosition(section)
                                                         + names->sectionSize(section) / 2));
    }

    TSocatPair pair;
    TFormH *editor = nullptr;
    QPointer<TFormSerialReading> window;
};

// Each record of the sample stream, written in random chunks, lands in the row selected at the
// time; a record without a horizontal angle writes nothing, an angle-only shot leaves the
// distance empty.
TEST_F(SerialReadingTest, BytesInRandomChunksLandInTheCurrentRow)
{
    StartReading("Leica GSI-8.theo");
    EXPECT_EQ(window->StatusLabel()->text(),
              QStringLiteral("Receiving data from '%1' at 19200 bps :").arg(pair.NearPath()));
    EXPECT_TRUE(window->MeasurementButton()->isVisible());
    EXPECT_FALSE(window->HelpText()->isVisible());

    const QByteArray stream = SampleStream("Leica GSI-8");
    const qsizetype second = stream.indexOf("11....+00000013");
    const qsizetype third = stream.indexOf("11....+00000014");
    SelectRow("B1");
    pair.WriteInRandomChunks(stream.left(second), 1);
    ASSERT_TRUE(WaitUntil([&] { return !Cell(1, "B1").isEmpty(); }));
    EXPECT_EQ(Cell(1, "B1"), "179.2086");
    EXPECT_EQ(Cell(2, "B1"), "3.3800");
    EXPECT_TRUE(editor->GetModified());

    // A polar survey places a point by its distance: an angle-only shot is ignored and counted.
    SelectRow("B2");
    pair.WriteInRandomChunks(stream.mid(second, third - second), 2);
    ASSERT_TRUE(WaitUntil([&] { return window->IgnoredRecords() == 1; }));
    EXPECT_EQ(Cell(1, "B2"), "");
    EXPECT_TRUE(window->StatusLabel()->text().endsWith("1 record(s) ignored"))
        << window->StatusLabel()->text().toStdString();

    SelectRow("B3");
    pair.WriteInRandomChunks(stream.mid(third), 3);
    ASSERT_TRUE(WaitUntil([&] { return !Cell(2, "B3").isEmpty(); }));
    EXPECT_EQ(Cell(2, "B3"), "12.4990");
    EXPECT_EQ(Cell(1, "B1"), "179.2086") << "rows not selected keep their readings";
    EXPECT_EQ(Errors(), QStringList());

    window->FlushRawData();
    // Each ignored record has a line with its reason below the bytes of the chunk that ended it.
    const QString data = window->DataArea()->toPlainText();
    EXPECT_TRUE(data.contains("\nrecord ignored: no distance\n")) << data.toStdString();
    EXPECT_TRUE(data.contains("\nrecord ignored: no horizontal angle\n")) << data.toStdString();
    EXPECT_EQ(window->IgnoredRecords(), 2);
    window->resize(window->fontMetrics().horizontalAdvance(QString(90, 'x')), window->height());
    SaveScreenshot(window, "serial-reading.png");
}

// A click on a point's name chooses the row of the next reading; a reading over a filled cell asks
// first; "Next row after each reading" moves on; each reading is one undo step. Guards against a
// reading replacing the previous row's because the click on the name did not move the row.
TEST_F(SerialReadingTest, ClickedPointNameChoosesTheRowAndFilledCellsAsk)
{
    StartReading("Leica GSI-8.theo");
    const QByteArray stream = SampleStream("Leica GSI-8");
    const qsizetype at12 = stream.indexOf("11....+00000012");
    const QByteArray first = stream.mid(at12, stream.indexOf('\r', at12) + 1 - at12);
    const qsizetype at15 = stream.indexOf("11....+00000015");
    const QByteArray second = stream.mid(at15, stream.indexOf('\r', at15) + 1 - at15);
    const auto received = [&](int count) {
        return WaitUntil([&] { return window->ReadingList()->count() == count; });
    };
    SelectRow("B1");
    ClickName("B3");
    EXPECT_EQ(editor->PointsGrid()->Row(), Row("B3"));
    const auto marked = [&](const char *point) {
        return editor->PointsGrid()->GridModel()->CellBackground(0, Row(point))
               == editor->palette().color(QPalette::Highlight);
    };
    EXPECT_TRUE(marked("B3")) << "the current row's name is marked";
    EXPECT_FALSE(marked("B1"));
    pair.Write(first);
    ASSERT_TRUE(received(1));
    EXPECT_EQ(Cell(1, "B3"), "179.2086");
    EXPECT_EQ(Cell(1, "B1"), "");
    EXPECT_TRUE(window->ReadingList()->item(0)->text().endsWith("-> B3, Station 1 + Distance"))
        << window->ReadingList()->item(0)->text().toStdString();

    dialogs.QueueAnswer(TAnswer::Cancel);
    pair.Write(second);
    ASSERT_TRUE(received(2));
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel),
              QStringList{"B3, Station 1 + Distance holds a reading already. Replace it with the "
                          "reading received?"});
    EXPECT_EQ(Cell(1, "B3"), "179.2086") << "Cancel keeps the reading";
    EXPECT_TRUE(window->ReadingList()->item(1)->text().endsWith(": not placed"));

    window->NextRowBox()->setChecked(true);
    dialogs.QueueAnswer(TAnswer::Ok);
    pair.Write(second);
    ASSERT_TRUE(received(3));
    EXPECT_EQ(Cell(2, "B3"), "12.4990");
    EXPECT_EQ(editor->PointsGrid()->Row(), Row("B4"));
    EXPECT_EQ(Errors(), QStringList());

    ASSERT_TRUE(form->Undo());
    editor = qobject_cast<TFormH *>(form->ShownEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Cell(2, "B3"), "3.3800") << "one reading undone";
    ASSERT_TRUE(form->Undo());
    editor = qobject_cast<TFormH *>(form->ShownEditor());
    EXPECT_EQ(Cell(1, "B3"), "");
}

// The cable pulled: the loss is told within a second, the window is ready to start again, and
// the program stays idle (a hung-up line once kept it reading nothing in a loop).
TEST_F(SerialReadingTest, LostConnectionIsToldAndLeavesTheProgramIdle)
{
    StartReading("Leica GSI-8.theo");
    pair.CloseFarEnd();
    ASSERT_TRUE(WaitUntil([&] { return !window->IsReading(); }, 1000));
    EXPECT_EQ(Errors(),
              QStringList{QStringLiteral("The connection to %1 was lost.").arg(pair.NearPath())});
    EXPECT_TRUE(window->StartButton()->isEnabled());
    EXPECT_FALSE(window->StopButton()->isEnabled());

    const auto cpuSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
               + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double before = cpuSeconds();
    QEventLoop idle;
    QTimer::singleShot(5000, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_LT(cpuSeconds() - before, 0.1);
}

// The profile's acknowledgement reaches the instrument after each record that gave a reading, and
// only then; a record that gives none is not acknowledged, so that the instrument sends it again.
TEST_F(SerialReadingTest, AcknowledgementFollowsEachRecord)
{
    StartReading("Topcon GTS.theo");
    const QByteArray ack("\x06"
                         "006\x03");
    const QByteArray stream = SampleStream("Topcon GTS");
    // The stream opens with the instrument's answer to a command, then four records end in ETX.
    qsizetype from = stream.indexOf('?');
    pair.Write(stream.left(from));
    int records = 0;
    int acks = 0;
    for (qsizetype end = stream.indexOf('\x03', from); end >= 0;
         end = stream.indexOf('\x03', from)) {
        const QByteArray record = stream.mid(from, end + 1 - from);
        pair.WriteInRandomChunks(record.chopped(1), unsigned(end));
        // Once the driver holds the record but its end, an acknowledgement would have been sent.
        ASSERT_TRUE(WaitUntil([&] {
            return std::string(window->Driver().ReceiveBuffer())
                .ends_with(record.chopped(1).toStdString());
        }));
        EXPECT_EQ(pair.Received(), ack.repeated(acks)) << "no acknowledgement before the end";
        pair.Write("\x03");
        ++records;
        // A cut record, or an angle-only shot in this polar survey, gives none.
        acks += CheckRecord(record.toStdString(), window->Driver().Configuration(),
                            editor->ReadingNeeds())
                    .reading.has_value();
        ASSERT_TRUE(WaitUntil(
            [&] { return window->ReadingList()->count() + window->IgnoredRecords() == records; }));
        ASSERT_TRUE(WaitUntil([&] { return pair.Received() == ack.repeated(acks); }))
            << records << ": " << pair.Received().toHex().toStdString();
        from = end + 1;
    }
    EXPECT_EQ(records, 4);
    EXPECT_EQ(acks, 2);
}

// "Measurement" sends the command; the instrument answers and its data follow as a reading.
TEST_F(SerialReadingTest, MeasurementSendsTheCommandAndTheDataFollow)
{
    StartReading("Topcon GTS.theo");
    // However slow the machine, the answer comes within the first attempt.
    window->Driver().SetTriggerWait(std::chrono::minutes(1));
    SelectRow("B4");
    QTest::mouseClick(window->MeasurementButton(), Qt::LeftButton);
    EXPECT_TRUE(window->IsWaiting());
    EXPECT_FALSE(window->MeasurementButton()->isEnabled());
    EXPECT_FALSE(window->StopButton()->isEnabled());
    const QByteArray command("C067\x03");
    const QByteArray ack("\x06"
                         "006\x03");
    ASSERT_TRUE(WaitUntil([&] { return pair.Received().startsWith(command); }))
        << pair.Received().toStdString();
    const QByteArray stream = SampleStream("Topcon GTS");
    // The answer and the record in one chunk: the answer still ends the wait.
    pair.Write(stream.left(stream.indexOf('\x03', stream.indexOf('?')) + 1));
    ASSERT_TRUE(WaitUntil([&] { return !window->IsWaiting() && !Cell(1, "B4").isEmpty(); }));
    EXPECT_EQ(Cell(1, "B4"), "131.7260");
    EXPECT_EQ(Cell(2, "B4"), "43.5250");
    EXPECT_TRUE(window->MeasurementButton()->isEnabled());
    EXPECT_TRUE(window->StopButton()->isEnabled());
    // The command once, then the acknowledgement of the record.
    ASSERT_TRUE(WaitUntil([&] { return pair.Received().size() >= command.size() + ack.size(); }));
    EXPECT_EQ(pair.Received(), command + ack);
    EXPECT_EQ(Errors(), QStringList());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
}

// Without an answer the command goes out five times and the message follows; "Stop" and closing
// during the wait do nothing until it ends, then the window closes as usual.
TEST_F(SerialReadingTest, NoAnswerGivesFiveCommandsAndTheMessage)
{
    StartReading("Topcon GTS.theo");
    QTest::mouseClick(window->MeasurementButton(), Qt::LeftButton);
    ASSERT_TRUE(window->IsWaiting());
    window->Stop();
    EXPECT_TRUE(window->IsReading()) << "Stop waits for the measurement";
    dialogs.QueueAnswer(TAnswer::Ok);
    EXPECT_FALSE(window->close()) << "closing waits for the measurement";
    EXPECT_TRUE(dialogs.Texts(TKind::OkCancel).isEmpty());
    ASSERT_FALSE(window.isNull());

    ASSERT_TRUE(WaitUntil([&] { return window.isNull() || !window->IsWaiting(); }));
    const QByteArray commands = QByteArray("C067\x03").repeated(5);
    ASSERT_TRUE(WaitUntil([&] { return pair.Received().size() >= commands.size(); }));
    EXPECT_EQ(pair.Received(), commands);
    EXPECT_EQ(Errors(), QStringList{"No response from theodolite"});
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel),
              QStringList{"Do you want to close the communication with the theodolite ?"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(store->Settings().value("SerialReading/Theodolite").toString(), "Topcon GTS.theo");
}

// Closing while reading asks first; after Cancel the readings keep arriving.
TEST_F(SerialReadingTest, ClosingWhileReadingAsksAndCancelKeepsReading)
{
    StartReading("Sokkia SET.theo");
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel).size(), 1);
    ASSERT_FALSE(window.isNull());
    SelectRow("B5");
    pair.WriteInRandomChunks(SampleStream("Sokkia SET").left(28), 5);
    ASSERT_TRUE(WaitUntil([&] { return !Cell(1, "B5").isEmpty(); }));
    EXPECT_EQ(Cell(1, "B5"), "342.3809") << "308d 08' 34\" from the instrument, in grades";

    // The same window comes back to the front on "Rs232c".
    Action("ActionSerialReading")->trigger();
    EXPECT_EQ(form->SerialReading().Window(), window.data());
    dialogs.QueueAnswer(TAnswer::Ok);
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// A reading that arrives while the main window shows an element that takes none changes nothing.
TEST_F(SerialReadingTest, ReadingsWhileAnotherElementIsShownChangeNothing)
{
    THomologationElement *course = form->ShownElement();
    SelectRow("B6");
    ASSERT_TRUE(form->AddElement(etNote));
    ASSERT_NE(form->ShownElement(), course);
    StartReading("Sokkia SET.theo");
    QSignalSpy readings(window.data(), &TFormSerialReading::ReadingReceived);
    pair.WriteInRandomChunks(SampleStream("Sokkia SET").left(28), 6);
    ASSERT_TRUE(WaitUntil([&] { return readings.count() == 1; }));

    form->ShowElement(course);
    editor = qobject_cast<TFormH *>(form->ShownEditor());
    ASSERT_NE(editor, nullptr);
    for (const char *point : {"B1", "B5", "B6"})
        EXPECT_EQ(Cell(1, point), "") << point;
    EXPECT_EQ(Errors(), QStringList());
}

} // namespace
} // namespace zandavo::test
