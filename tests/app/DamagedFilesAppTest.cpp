#include "MainFormFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

// The main window on damaged files: each opens as a usable document (or is refused with one
// message), every element can be shown in its editor, and the document saves and opens again,
// without a crash, a hang, or a NaN or infinity in the saved file.

using namespace zandavo;
using namespace zandavo::test;
using TKind = TScriptedDialogs::TKind;

namespace {

class DamagedFilesApp : public MainFormTest
{};

QByteArray Damaged(const char *name)
{
    QFile file(QDir(QStringLiteral(ZANDAVO_TEST_FIXTURES "/damaged")).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Survey lines of a saved file that hold number texts a NaN, an infinity or a number too large
// for the stored pattern would leave.
QStringList NonFiniteLines(const QByteArray &bytes)
{
    QStringList found;
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.startsWith("Comments=") || !line.contains(';'))
            continue;
        for (const char *bad : {"nan", "inf", "e+"}) {
            if (line.contains(bad))
                found << QString::fromLatin1(line);
        }
    }
    return found;
}

} // namespace

TEST_F(DamagedFilesApp, OpenShowEverySaveAndOpenAgain)
{
    struct Row {
        const char *name;
        QByteArray bytes;
        int elements;
        const char *error; // the one message the file deserves, or nullptr
    };
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += "[Course " + QByteArray::number(i)
                + "]\r\nElement=etClassicSlalomCourse\r\nG1=12.5;34;;;;\r\n\r\n";
    const Row rows[] = {
        {"truncated-mid-line.hom", Damaged("truncated-mid-line.hom"), 2, nullptr},
        {"garbage-with-nul.hom", Damaged("garbage-with-nul.hom"), 0, nullptr},
        {"garbage-without-nul.hom", Damaged("garbage-without-nul.hom"), 1, nullptr},
        {"invalid-bytes.hom", Damaged("invalid-bytes.hom"), 2, "is not a valid date and time"},
        {"absurd-numbers.hom", Damaged("absurd-numbers.hom"), 7, nullptr},
        {"huge-line.hom", "[N]\r\nElement=etNote\r\n" + QByteArray(16 << 20, 'x') + "\r\n", 1,
         nullptr},
        {"many.hom", many, 100000, nullptr},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_FALSE(r.bytes.isEmpty());
        WriteFile(r.name, r.bytes);
        dialogs.ClearShown();
        ASSERT_TRUE(form->OpenFile(Path(r.name)));
        ASSERT_EQ(RowCount(), r.elements);

        // Every element in its editor (the survey editor loads and recalculates); fifty of the
        // many are enough to show that nothing piles up.
        for (int row = 0; row < std::min(r.elements, 50); ++row) {
            form->ElementList()->SetCurrentRow(row);
            QCoreApplication::processEvents();
            ASSERT_EQ(form->ShownElement(), &Dossier().Element(row));
        }
        // Over a file read in part the save asks first whether to keep the original.
        if (Dossier().WasReadIncompletely())
            dialogs.QueueAnswer(TDialogs::TAnswer::No);
        ASSERT_TRUE(form->Save());
        const QStringList bad = NonFiniteLines(ReadFile(r.name));
        EXPECT_TRUE(bad.isEmpty()) << bad.join('\n').toStdString();

        ASSERT_TRUE(form->CloseFile());
        ASSERT_TRUE(form->OpenFile(Path(r.name)));
        EXPECT_EQ(RowCount(), r.elements);
        ASSERT_TRUE(form->CloseFile());

        // Nothing else went wrong; a damaged value is said as such each time it is shown.
        for (const QString &error : Errors()) {
            EXPECT_TRUE(r.error && error.contains(QLatin1String(r.error))) << error.toStdString();
        }
        if (r.error) {
            EXPECT_FALSE(Errors().isEmpty());
        }
    }
}

// A file read only in part: the warning when it opens, then the first save over it asks whether to
// keep the original. Cancel writes nothing, Yes keeps the original bytes as "<name>.damaged.hom"
// before replacing the file, and a copy that cannot be made stops the save.
TEST_F(DamagedFilesApp, SavingOverAFileReadInPartKeepsTheOriginalOnRequest)
{
    using TAnswer = TDialogs::TAnswer;
    const QByteArray original = Damaged("nul-in-middle.hom");
    ASSERT_TRUE(original.contains('\0'));
    WriteFile("site.hom", original);
    ASSERT_TRUE(form->OpenFile(Path("site.hom")));
    ASSERT_EQ(dialogs.Texts(TKind::Warning).size(), 1);
    EXPECT_TRUE(dialogs.Texts(TKind::Warning)[0].contains("NUL byte at offset 42"));
    EXPECT_TRUE(dialogs.Texts(TKind::Warning)[0].contains("not read completely"));
    const QString question = "site.hom was not read completely. Saving will replace it with what "
                             "was read. Keep a copy of the original?";

    // Cancel: nothing is written, and the next save asks again.
    dialogs.QueueAnswer(TAnswer::Cancel);
    EXPECT_FALSE(form->Save());
    EXPECT_EQ(dialogs.Texts(TKind::YesNoCancel), QStringList{question});
    EXPECT_EQ(ReadFile("site.hom"), original);
    EXPECT_TRUE(QDir(dir.path()).entryList({"*damaged*"}).isEmpty());

    // A copy that cannot be made (the original became a pipe) stops the save with a message.
    ASSERT_TRUE(QFile::rename(Path("site.hom"), Path("kept.hom")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("site.hom")).constData(), 0600), 0);
    dialogs.QueueChoice(0); // the file changed on disk: overwrite
    dialogs.QueueAnswer(TAnswer::Yes);
    EXPECT_FALSE(form->Save());
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains("it is not a regular file"));
    EXPECT_FALSE(QFileInfo(Path("site.hom")).isFile()); // still the pipe
    ASSERT_TRUE(QFile::remove(Path("site.hom")));
    ASSERT_TRUE(QFile::rename(Path("kept.hom"), Path("site.hom")));

    // Yes: the original bytes beside it, then the file holds what was read.
    dialogs.ClearShown();
    dialogs.QueueAnswer(TAnswer::Yes);
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(dialogs.Texts(TKind::YesNoCancel), QStringList{question});
    EXPECT_EQ(ReadFile("site.damaged.hom"), original);
    const QByteArray saved = ReadFile("site.hom");
    EXPECT_TRUE(saved.startsWith("[Site note]\r\nElement=etNote\r\nkept line\r\n"));
    EXPECT_FALSE(saved.contains("Lost"));
    EXPECT_TRUE(saved.endsWith("\r\n"));
    EXPECT_TRUE(Errors().isEmpty());

    // The file is whole now: saving asks nothing.
    dialogs.ClearShown();
    ASSERT_TRUE(form->Save());
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

// A file cut in the middle of a line: the warning says so; No replaces it without a copy, and
// saving under another name asks nothing.
TEST_F(DamagedFilesApp, FileCutInALineWarnsAndNoReplacesIt)
{
    using TAnswer = TDialogs::TAnswer;
    WriteFile("cut.hom", Damaged("truncated-mid-line.hom"));
    ASSERT_TRUE(form->OpenFile(Path("cut.hom")));
    ASSERT_EQ(dialogs.Texts(TKind::Warning).size(), 1);
    EXPECT_TRUE(dialogs.Texts(TKind::Warning)[0].contains("may have been cut short"));

    dialogs.QueueFileName(Path("other.hom"));
    ASSERT_TRUE(form->SaveAs());
    EXPECT_TRUE(dialogs.Texts(TKind::YesNoCancel).isEmpty());
    EXPECT_EQ(ReadFile("cut.hom"), Damaged("truncated-mid-line.hom"));

    ASSERT_TRUE(form->OpenFile(Path("cut.hom")));
    dialogs.QueueAnswer(TAnswer::No);
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(dialogs.Texts(TKind::YesNoCancel).size(), 1);
    EXPECT_TRUE(ReadFile("cut.hom").contains("G2=118.12\r\n")); // the cut line, ended
    EXPECT_FALSE(QFileInfo::exists(Path("cut.damaged.hom")));
}
