// The texts the core and the document make (messages, and what a printout shows) reach the user in
// the user's language: under a translator that marks every text it translates, they carry the
// mark in the desktop program, while the core keeps its English (the command-line tool).
#include "../output/PrintTestSupport.h"
#include "DossierFormDef.h"
#include "DossierPrint.h"
#include "MarkingTranslator.h"
#include "OfficialsPrint.h"
#include "OfficialsTables.h"
#include "PrintCommands.h"
#include "RopeTablesPrint.h"
#include "TElementEditorFactory.h"
#include "TFormElement.h"
#include "TFormH.h"
#include "officials/TOfficialsModel.h"

#include <QRegularExpression>
#include <QTableView>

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

// The officials' position groups (in the grid and on the report) and qualifications (in the grid
// and its pick list) are named in the user's language, each of the document's listed for
// translation.
TEST_F(CoreTextTranslationTest, PositionGroupsAndQualificationsAreTranslated)
{
    for (int group = 0; group < kPositionGroupCount; ++group) {
        const std::string_view name = PositionGroup(group).name;
        EXPECT_EQ(PositionGroupName(name), kMark + TFileText::ToDisplay(name) + kMark) << group;
    }
    for (int qualification = 1; qualification < kQualificationCount; ++qualification) {
        const std::string shown = QualificationDisplayText(qualification);
        EXPECT_EQ(TOfficialsModel::ShownQualification(shown),
                  TFileText::ToDisplay(QualificationCodeOf(shown) + " -  ") + kMark
                      + TFileText::ToDisplay(shown.substr(shown.find(" -  ") + 4)) + kMark)
            << shown;
    }
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etOfficials));
    const QAbstractItemModel *grid = form->ShownEditor()->findChild<QTableView *>()->model();
    EXPECT_EQ(grid->index(0, ocPosition).data().toString(),
              kMark + QStringLiteral("Chief Judge") + kMark);
}

// Every word a printout of any element shows goes through the translation: the pages of each kind
// of element the program adds, drawn under the marking translation, hold no text without the mark
// but names (points, stations, elements), numbers, units, dates and the dossier form's own text
// (a template's, which stays in its language), so the checks printed after a dossier are marked.
TEST_F(CoreTextTranslationTest, EveryPrintedWordIsTranslated)
{
    RegisterDossierPrinters(form->PrintSettings(), ini->DataFolders());
    ASSERT_TRUE(form->NewFile());
    static const QRegularExpression noWords(
        QStringLiteral("^[^A-Za-z]*m?$|^Station [1-3]$|^MG1G2-MG[37]G[48]$|^Zandavo - "
                       "|^\\d+ \\w+ \\d{4} - [0-9:]+$"));
    QStringList unmarked;
    int dossiers = 0;
    for (int kind = etUnknown + 1; kind < kElementTypeCount; ++kind) {
        if (!TElementEditorFactory::Creator(TElementType(kind)) || kind == etFormattedDossier
            || kind == etNote)
            continue;
        ASSERT_TRUE(form->AddElement(TElementType(kind))) << kind;
        TFormElement *editor = form->ShownEditor();
        ASSERT_NE(editor, nullptr);
        std::vector<TPrintItem> items;
        THomologationPrint page(TPrintTarget::Pdf, Path("scan.pdf"), nullptr);
        page.SetRecorder(&items);
        page.BeginDoc();
        editor->PrintTo(page);
        page.EndDoc();
        const QString name = TFileText::ToDisplay(form->ShownElement()->ElementCaption());
        // A dossier form's own text comes first; the program's checks follow it.
        bool formText = DossierFormOf(TElementType(kind)) != nullptr;
        dossiers += formText;
        // Inside a marked text broken over lines, whose middle lines carry no mark.
        bool insideMarks = false;
        for (const TPrintItem &item : items) {
            if (item.kind != TPrintItem::ikText && item.kind != TPrintItem::ikSketchText
                && item.kind != TPrintItem::ikFooter)
                continue;
            if (item.text.contains(kMark + QStringLiteral("Checks not met")))
                formText = false;
            // A pair of points ("G1-G2") heads a measure.
            QString pair = item.text;
            const bool names =
                item.text == name || IsPointNames(item.text)
                || IsPointNames(pair.replace(QLatin1Char('-'), QStringLiteral(" - ")))
                || noWords.match(item.text).hasMatch();
            if (!formText && !insideMarks && !names && !item.text.contains(kMark))
                unmarked << QString::number(kind) + QStringLiteral(": ") + item.text;
            insideMarks = item.text.count(kMark) % 2 != 0 ? !insideMarks : insideMarks;
        }
        EXPECT_FALSE(formText) << "no checks after the dossier of kind " << kind;
    }
    EXPECT_GE(dossiers, 10);
    unmarked.removeDuplicates();
    EXPECT_EQ(unmarked.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
} // namespace zandavo::test
