/*
 * Runs the pdf command and reads the printed document back with the poppler tools. pdfinfo gives
 * the page sizes and pdftotext the laid-out text of each page. HasRow then looks for the cells of
 * a row in order on a single text line. The whole-file test loads each element with the library's
 * own builders: panel texts, points table and results table. It checks every shown field and row
 * against the printed text. Pictures of some prints are also rendered with pdftoppm into the build
 * folder's "rendered" folder, for a person to look at.
 */
#include "CliRunner.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "Cp1252.h"
#include "HomoDossier.h"
#include "SurveyElement.h"
#include "SurveyPanelTexts.h"
#include "SurveyPointsTable.h"
#include "SurveyResults.h"

namespace {

using namespace zandavo;

// Starts the tool, waits at most 60 seconds and fails the test when its exit code is not 0. It
// returns what the tool wrote to the standard output, read as UTF-8.
QString Tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << arguments.join(' ').toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct TPage {
    bool landscape = false;
    QString text; // as laid out on the page
};

// pdfinfo with "-f 1 -l 9999" prints one size line per page, and each match of the pattern adds
// one page. A page is landscape when its width is greater than its height, so "Page 1 size: 842 x
// 595" gives landscape. pdftotext is then run for that page alone ("-f n -l n"), with "-" to send
// the text to the standard output.
std::vector<TPage> Pages(const std::string &pdf)
{
    const QString file = QString::fromStdString(pdf);
    std::vector<TPage> pages;
    static const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([0-9.]+) x ([0-9.]+)"));
    const QString info = Tool("pdfinfo", {"-f", "1", "-l", "9999", file});
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        TPage page;
        page.landscape = m.captured(1).toDouble() > m.captured(2).toDouble();
        const QString number = QString::number(pages.size() + 1);
        page.text = Tool("pdftotext", {"-layout", "-f", number, "-l", number, file, "-"});
        pages.push_back(page);
    }
    return pages;
}

// Expected texts are held as CP1252 bytes; they are turned into UTF-8 to compare with pdftotext's
// output.
QString Utf8(const std::string &cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// Whether one line of the text holds the cells, in this order.
bool HasRow(const QString &text, const std::vector<std::string> &cells)
{
    // The search position moves past each cell found, so the next cell must come later on the same
    // line. Cells empty after trimming are skipped, so an empty grid cell never fails a row. An
    // empty list of cells matches the first line, which always exists because split returns at
    // least one string.
    for (const QString &line : text.split('\n')) {
        qsizetype at = 0;
        bool all = true;
        for (const std::string &cell : cells) {
            const QString wanted = Utf8(cell).trimmed();
            if (wanted.isEmpty())
                continue;
            at = line.indexOf(wanted, at);
            if (at < 0) {
                all = false;
                break;
            }
            at += wanted.size();
        }
        if (all)
            return true;
    }
    return false;
}

// The columns of the points grid the print shows in each mode.
bool Printed(THomoMode mode, int column)
{
    // Column indexes of the points grid. Polar and XY drop column 3 and every column from 6 on.
    // GPS keeps the first four, tables keep the first six, and any other mode drops columns 4 and
    // 5.
    switch (mode) {
    case hmPolar:
    case hmXY:
        return column != 3 && column < 6;
    case hmGPS:
        return column < 4;
    case hmTables:
        return column < 6;
    default: // the station modes
        return column != 4 && column != 5;
    }
}

class CliPdf : public Cli
{
protected:
    // Only the first "@VERSION@" is replaced here. The fixture must hold the marker, since find
    // would give npos and replace would then throw.
    void SetUp() override
    {
        Cli::SetUp();
        std::string bytes = ReadAll(fs::path(ZANDAVO_TEST_FIXTURES) / "print" / "courses.hom");
        const std::string marker = "@VERSION@";
        bytes.replace(bytes.find(marker), marker.size(), zandavo::ProductVersion());
        input_ = Path("courses.hom");
        WriteAll(input_, bytes);
    }
    std::string input_;
};

// The whole file: every survey on its pages under its header, with its settings, every point row
// and every measure row; the 8-buoy and cableski sketches on landscape pages of their own.
TEST_F(CliPdf, WholeFileHoldsEverySurvey)
{
    const TRun run = Run({"pdf", input_, "-o", Path("out.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<TPage> pages = Pages(Path("out.pdf"));
    ASSERT_EQ(pages.size(), 10u);
    // The note first, on a portrait page of its own with its lines.
    EXPECT_FALSE(pages[0].landscape);
    EXPECT_TRUE(pages[0].text.contains("Zandavo - courses.hom - About"));
    EXPECT_TRUE(pages[0].text.contains("rounded to 4 decimals, with a few points moved."));

    struct TElementPages {
        const char *name;
        int tablePage;  // 1-based
        int sketchPage; // 0: on the table page
    };
    const TElementPages expected[] = {
        {"Slalom 3 stations", 2, 0},
        {"Slalom 8 buoys", 4, 6},
        {"Jump", 7, 0},
        {"Cableski", 8, 10},
    };
    // The dossier is read from the same copy that was printed, so the expected texts come from the
    // same data the program printed.
    THomologationDossier dossier(input_);
    for (const TElementPages &e : expected) {
        SCOPED_TRACE(e.name);
        const QString header = QStringLiteral("Zandavo - courses.hom - ") + e.name;
        const TPage &table = pages[e.tablePage - 1];
        EXPECT_FALSE(table.landscape);
        EXPECT_TRUE(table.text.contains(header));
        if (e.sketchPage) {
            EXPECT_TRUE(pages[e.sketchPage - 1].landscape);
            EXPECT_TRUE(pages[e.sketchPage - 1].text.contains(header));
        }

        const THomologationElement &element = dossier.Element(dossier.IndexOfName(e.name));
        // value() assumes every listed element has a course type and throws otherwise.
        TSurveyElement survey(CourseTypeOf(element.Kind()).value());
        survey.LoadFromLines(element.Lines());
        CalculateResults(survey);

        const TSurveyPanelTexts panel = BuildPanelTexts(survey);
        // Only fields the panel shows are looked for, each as its caption followed by its text on
        // one line.
        for (const TPanelField *field : {&panel.level, &panel.mode, &panel.unit, &panel.axis})
            if (field->shown) {
                EXPECT_TRUE(HasRow(table.text, {field->caption, field->text})) << field->caption;
            }
        EXPECT_TRUE(table.text.contains("Survey date & time"));
        for (const TPanelField &distance : panel.distances)
            if (distance.shown) {
                EXPECT_TRUE(HasRow(table.text, {distance.caption, distance.text}))
                    << distance.caption;
            }

        const TSurveyPointsTable points = BuildPointsTable(survey);
        for (const auto &row : points.rows) {
            std::vector<std::string> cells;
            // Printed keeps only the cells the print shows for this survey's mode, so the row can
            // be found as laid out.
            for (int c = 0; c < TSurveyPointsTable::kColumnCount; ++c)
                if (Printed(survey.mode, c))
                    cells.push_back(row[c]);
            EXPECT_TRUE(HasRow(table.text, cells)) << row[0];
        }
        const TResultsTable measures = BuildResultsTable(survey);
        // Every measure with its value, exact value and limits, however long the table.
        QString tables;
        // A results table may run onto the next page, so the table page and the page after it are
        // joined. The range is bounded by the page count, so the last table page adds nothing
        // beyond it.
        for (int p = e.tablePage; p <= std::min<int>(e.tablePage + 1, int(pages.size())); ++p)
            tables += pages[std::size_t(p - 1)].text;
        // Row 0 is left out. In later rows column 0 is passed empty, which HasRow skips, so only
        // columns 1 to 4 must appear in order.
        for (std::size_t r = 1; r < measures.rows.size(); ++r) {
            const auto &row = measures.rows[r];
            std::vector<std::string> cells;
            for (int c = 0; c < 5; ++c)
                cells.push_back(c == 0 ? "" : row[c].text);
            EXPECT_TRUE(HasRow(tables, cells))
                << "[" << row[0].text << "][" << row[1].text << "][" << row[2].text << "]";
        }
    }
    // The date is accepted in either format, or by its year alone.
    EXPECT_TRUE(pages[1].text.contains("14/07/2025") || pages[1].text.contains("7/14/25")
                || pages[1].text.contains("2025"));
    // Every page must say which of the ten it is.
    for (std::size_t p = 0; p < pages.size(); ++p)
        EXPECT_TRUE(pages[p].text.contains(QStringLiteral("page %1 of 10").arg(p + 1))) << p;

    // Pictures of the pages, to look at.
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR) + "/rendered";
    QDir().mkpath(folder);
    Tool("pdftoppm",
         {"-r", "110", "-png", QString::fromStdString(Path("out.pdf")), folder + "/courses"});
}

// Every page of the fixtures' prints says which page of how many it is, and whose.
TEST_F(CliPdf, EveryFixturePageIsNumberedOfTheJobTotal)
{
    // The total in "page n of m" is taken from the number of pages pdfinfo reports, not from a
    // fixed count.
    for (const char *fixture : {"check/courses.hom", "hom/surveys.hom", "hom/written.hom"}) {
        SCOPED_TRACE(fixture);
        const std::string pdf = Path("fixture.pdf");
        const TRun run =
            Run({"pdf", (fs::path(ZANDAVO_TEST_FIXTURES) / fixture).string(), "-o", pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<TPage> pages = Pages(pdf);
        ASSERT_FALSE(pages.empty());
        for (std::size_t p = 0; p < pages.size(); ++p)
            EXPECT_TRUE(pages[p].text.contains(
                QStringLiteral("page %1 of %2").arg(p + 1).arg(pages.size())))
                << "page " << p + 1;
    }
}

TEST_F(CliPdf, ChosenElementsAndSketches)
{
    // The element is named in other letter cases than in the file and still matches. With --sketch
    // only its sketch is printed, on one landscape page.
    TRun run =
        Run({"pdf", input_, "-o", Path("sketch.pdf"), "--element", "slalom 8 BUOYS", "--sketch"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<TPage> pages = Pages(Path("sketch.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].landscape);
    EXPECT_TRUE(pages[0].text.contains("Zandavo - courses.hom - Slalom 8 buoys"));
    EXPECT_TRUE(pages[0].text.contains("Gate cam 3"));

    // Named in any order, printed in the file's order.
    run = Run({"pdf", input_, "-o", Path("two.pdf"), "-e", "Jump", "-e", "Slalom 3 stations"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    pages = Pages(Path("two.pdf"));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[0].text.contains("Slalom 3 stations"));
    EXPECT_TRUE(pages[2].text.contains("Zandavo - courses.hom - Jump"));
}

// Errors: exit code 2, one line, and the file that was there stays as it was.
TEST_F(CliPdf, ErrorsLeaveTheOutputAlone)
{
    struct TCase {
        std::vector<std::string> arguments;
        const char *message;
    };
    const std::string out = Path("out.pdf");
    const TCase cases[] = {
        {{"pdf", input_, "-o", out, "--element", "Nowhere"}, "no element named \"Nowhere\""},
        {{"pdf", input_, "-o", out, "--element", "About", "--sketch"}, "nothing to print"},
        {{"pdf", input_}, "needs the output file"},
        {{"pdf", Path("missing.hom"), "-o", out}, "file not found"},
        {{"pdf", input_, "-o", Path("no/such/folder/x.pdf")}, "no/such/folder/x.pdf"},
    };
    for (const TCase &c : cases) {
        // The output file is written anew before each case, so each case checks that its own error
        // left the file untouched.
        WriteAll(out, "previous");
        const TRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        int errors = 0; // warnings may come first; the error is one line
        // Each line without "warning:" counts as an error line, and exactly one must remain.
        for (const QString &line : QString::fromStdString(run.err).split('\n', Qt::SkipEmptyParts))
            errors += !line.contains("warning:");
        EXPECT_EQ(errors, 1) << run.err;
        EXPECT_EQ(ReadAll(out), "previous") << c.message;
    }
}

// A long note continues on further pages under the page header, and every line is printed.
TEST_F(CliPdf, LongNoteContinuesOnSeveralPages)
{
    std::string hom = "[Remarks]\r\nElement=etNote\r\n";
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i) {
        // Odd lines hold a tab and even lines CP1252 accented bytes, so both the tab layout and
        // the character conversion are printed.
        lines.push_back("Remark " + std::to_string(i) + (i % 2 ? "\tafter a tab" : " \xE9t\xE9"));
        hom += lines.back() + "\r\n";
    }
    WriteAll(Path("note.hom"), hom);
    const TRun run = Run({"pdf", Path("note.hom"), "-o", Path("note.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<TPage> pages = Pages(Path("note.pdf"));
    ASSERT_GE(pages.size(), 3u);
    QString all;
    for (const TPage &page : pages) {
        EXPECT_FALSE(page.landscape);
        EXPECT_TRUE(page.text.contains("Zandavo - note.hom - Remarks"));
        all += page.text;
    }
    // Each line whole: "Remark 2" is not found inside "Remark 20".
    const QString words = all.simplified() + ' ';
    for (const std::string &line : lines) {
        // The tab becomes spaces, and simplified then collapses them, so any width the print gives
        // a tab still matches.
        const QString text = Utf8(line).replace('\t', "        ").simplified();
        EXPECT_TRUE(words.contains(text + ' ')) << text.toStdString();
    }
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR) + "/rendered";
    QDir().mkpath(folder);
    // Only the first page is rendered, at a low resolution.
    Tool("pdftoppm", {"-r", "60", "-png", "-f", "1", "-l", "1",
                      QString::fromStdString(Path("note.pdf")), folder + "/note"});
}

// An officials list of 30 named rows: the report holds every name and continues on a second
// page under the headings again.
TEST_F(CliPdf, OfficialsReportHoldsEveryNamedRow)
{
    std::string hom = "[Officials]\r\nElement=etOfficials\r\n";
    // Built with += ("text" + std::string makes GCC 12 warn falsely, -Wrestrict).
    const auto numbered = [](const char *prefix, std::size_t n) {
        std::string text = prefix;
        text += std::to_string(n);
        return text;
    };
    const char *codes[] = {"CJ",     "ACJ",     "Homolog",  "AHomolog", "Techician",
                           "Scorer", "AScorer", "AScorer2", "AScorer3"};
    std::vector<std::string> keys(std::begin(codes), std::end(codes));
    // Nine position codes, 15 judges and 6 drivers make the 30 rows.
    for (int i = 1; i <= 15; ++i)
        keys.push_back(numbered("Judge", i));
    for (int i = 1; i <= 6; ++i)
        keys.push_back(numbered("Driver", i));
    ASSERT_EQ(keys.size(), 30u);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        names.push_back(numbered("Name", i + 1) + numbered(" FAMILY", i + 1));
        // Each stored row holds the family name first, then the given name. The print is expected
        // to show "NameN FAMILYN", so the two fields are reversed in the report.
        hom += keys[i] + "=FAMILY" + std::to_string(i + 1) + ";Name" + std::to_string(i + 1)
               + ";FRA;J3;R" + std::to_string(i + 1) + ";Yes;No;;ID;\r\n";
    }
    WriteAll(Path("officials.hom"), hom);
    const TRun run = Run({"pdf", Path("officials.hom"), "-o", Path("officials.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<TPage> pages = Pages(Path("officials.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    // The report title is printed on the first page only, while the page header and the column
    // headings are printed on both pages.
    EXPECT_TRUE(pages[0].text.contains("CHIEF JUDGE and OFFICIALS REPORT"));
    EXPECT_FALSE(pages[1].text.contains("CHIEF JUDGE and OFFICIALS REPORT"));
    for (const TPage &page : pages) {
        EXPECT_FALSE(page.landscape);
        EXPECT_TRUE(page.text.contains("Zandavo - officials.hom - Officials"));
        EXPECT_TRUE(HasRow(page.text, {"Position", "Official name", "Country", "Qual.",
                                       "License/Id", "Slalom", "Tricks", "Jump", "Signature"}));
    }
    const QString all = pages[0].text + pages[1].text;
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(HasRow(all, {names[i], "FRA", "J3", numbered("R", i + 1), "Yes", "No"}))
            << names[i];
    // The "CJ" row is printed as "Chief Judge" with the first name of the list.
    EXPECT_TRUE(HasRow(pages[0].text, {"Chief Judge", "Name1 FAMILY1"}));
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR) + "/rendered";
    QDir().mkpath(folder);
    Tool("pdftoppm", {"-r", "60", "-png", QString::fromStdString(Path("officials.pdf")),
                      folder + "/officials-report"});
}

} // namespace
