// The texts the core and the document make (messages, and what a printout shows) reach the user in
// the user's language: under a translator that marks every text it translates, they carry the
// mark in the desktop program, while the core keeps its English (the command-line tool).
#include "MarkingTranslator.h"

#include <QCoreApplication>
#include <QDir>

namespace zandavo::test {
namespace {

using CoreTextTranslationTest = MarkedMainFormTest;

TEST_F(CoreTextTranslationTest, FileAndPointFileErrorsAreTranslated)
{
    // A file error of the document: its sentence translated, the file name as it is.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.hom")));
    EXPECT_FALSE(form->OpenFile(Path("folder.hom")));
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].startsWith(kMark + QStringLiteral("Cannot open file \"")))
        << Errors()[0].toStdString();
    EXPECT_TRUE(Errors()[0].endsWith(QStringLiteral("folder.hom\": it is a folder") + kMark))
        << Errors()[0].toStdString();

    // A point file the survey editor refuses: the reason is translated in the message.
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etClassicSlalomCourse));
    WriteFile("three.txt", "Name;X;Y\r\nB1;1;2\r\n");
    form->DropFiles({Path("three.txt")});
    ASSERT_EQ(Errors().size(), 2);
    EXPECT_TRUE(Errors()[1].contains(kMark + QStringLiteral("Its first line is no header")))
        << Errors()[1].toStdString();
}

} // namespace
} // namespace zandavo::test
