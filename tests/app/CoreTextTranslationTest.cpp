// The texts the core and the document make (messages, and what a printout shows) reach the user in
// the user's language: under a translator that marks every text it translates, they carry the
// mark in the desktop program, while the core keeps its English (the command-line tool).
#include "../output/PrintTestSupport.h"
#include "MarkingTranslator.h"
#include "PrintCommands.h"
#include "RopeTablesPrint.h"
#include "TFormH.h"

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

// The printout of a file with surveys of every layout (three stations, 8 buoys, jump, cableski) and
// an officials list as the desktop program makes it: the words the core gives the page (the options' captions and
// choices, the column titles, the measure groups and wordings, the cableski tables) and the
// printout's own are translated; what stays English is names and numbers.
TEST_F(CoreTextTranslationTest, PrintoutsAreTranslated)
{
    OpenPrintCourses();
    ASSERT_TRUE(form->AddElement(etOfficials));
    dialogs.QueueFileName(Path("marked.pdf"));
    Action("ActionPrintFileToPdf")->trigger();
    ASSERT_EQ(Errors(), QStringList());
    const QString text = PdfText(Path("marked.pdf"));

    // Each caption is printed translated; those that are no element's or point's name never
    // without the translation.
    for (const char *caption : {"Survey date & time",
                                "Homologation level",
                                "Homologation mode",
                                "Angle unit",
                                "X-Axis:",
                                "Distances",
                                "Ranking List & record",
                                "3 stations",
                                "Grades",
                                "Polar",
                                "Station 1",
                                "Sts",
                                "Circle",
                                "Sight Hght",
                                "Mesures",
                                "Lengthes",
                                "Diagonals",
                                "Widths",
                                "Gate cam. positions",
                                "Official name",
                                "Signature"}) {
        const QString english = QString::fromUtf8(caption);
        EXPECT_TRUE(text.contains(kMark + english + kMark)) << caption;
        if (english != QLatin1String("3 stations") && english != QLatin1String("Station 1")) {
            EXPECT_EQ(text.count(english), text.count(kMark + english))
                << caption << " printed without the translation";
        }
    }
    // The wording of a measure row is translated around the points' names.
    EXPECT_TRUE(
        text.contains(QRegularExpression(kMark + QStringLiteral(" \\S+ - X-Axis") + kMark)));

    // The cableski tables as their dialog prints them.
    form->ShowElement(&Dossier().Element(4));
    auto *cableski = qobject_cast<TFormH *>(form->ShownEditor());
    ASSERT_NE(cableski, nullptr);
    const TCableskiPrintContent content =
        MakeCableskiPrintContent(cableski->Survey(), QStringLiteral("Cableski"));
    PrintCableskiDocument({TPrintTarget::Pdf, Path("cableski.pdf"), nullptr}, content);
    const QString tables = PdfText(Path("cableski.pdf"));
    for (const char *caption : {"Ropes", "Speeds", "Exact", "Min", "Max",
                                "Height A :", "Slalom Axe1-Axe2", "Jump C3-C4"}) {
        const QString english = QString::fromUtf8(caption);
        EXPECT_TRUE(tables.contains(kMark + english + kMark)) << caption;
        EXPECT_EQ(tables.count(english), tables.count(kMark + english)) << caption;
    }
}

} // namespace
} // namespace zandavo::test
