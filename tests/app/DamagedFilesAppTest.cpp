#include "MainFormFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// The main window on damaged files: each opens as a usable document (or is refused with one
// message), every element can be shown in its editor, and the document saves and opens again,
// without a crash, a hang, or a NaN or infinity in the saved file.

using namespace zandavo;
using namespace zandavo::test;
using TKind = TScriptedDialogs::TKind;

namespace {

class DamagedFilesApp : public MainFormTest
{
};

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
    struct Row
    {
        const char *name;
        QByteArray bytes;
        int elements;
        const char *error; // the one message the file deserves, or nullptr
    };
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += "[Course " + QByteArray::number(i) +
                "]\r\nElement=etClassicSlalomCourse\r\nG1=12.5;34;;;;\r\n\r\n";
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
        ASSERT_EQ(form->ElementList()->count(), r.elements);

        // Every element in its editor (the survey editor loads and recalculates); fifty of the
        // many are enough to show that nothing piles up.
        for (int row = 0; row < std::min(r.elements, 50); ++row) {
            form->ElementList()->setCurrentRow(row);
            QCoreApplication::processEvents();
            ASSERT_EQ(form->ShownElement(), &Dossier().Element(row));
        }
        ASSERT_TRUE(form->Save());
        const QStringList bad = NonFiniteLines(ReadFile(r.name));
        EXPECT_TRUE(bad.isEmpty()) << bad.join('\n').toStdString();

        ASSERT_TRUE(form->CloseFile());
        ASSERT_TRUE(form->OpenFile(Path(r.name)));
        EXPECT_EQ(form->ElementList()->count(), r.elements);
        ASSERT_TRUE(form->CloseFile());

        // Nothing else went wrong; a damaged value is said as such each time it is shown.
        for (const QString &error : Errors()) {
            EXPECT_TRUE(r.error && error.contains(QLatin1String(r.error)))
                << error.toStdString();
        }
        if (r.error) {
            EXPECT_FALSE(Errors().isEmpty());
        }
    }
}
