/*
 * Tests of the page model behind printing, where THomologationPrint drives the pages of a document
 * and each test draws into a PDF in a private temporary folder. Most tests attach a recorder with
 * SetRecorder and check the recorded items, whose boxes are in millimetres. Others read the
 * finished file back with pdfinfo and pdftotext. Calls follow one order: BeginDoc, then StartPage,
 * then drawing, then EndPage or EndDoc, or the page object's destruction. Other checks cover the
 * error messages for calls out of that order and the ChoosePaper rule for the system's paper.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

#include "HomologationPrint.h"
#include "PrintTestSupport.h"
#include "ProductInfo.h"
#include "SelectedPrinter.h"
#include "SystemPaper.h"

namespace zandavo {
namespace {

using test::PdfPages;

// Each test gets its own temporary folder, so tests can reuse file names such as "t.pdf" without
// clashing, and the folder goes away with the fixture.
class PageModel : public ::testing::Test
{
protected:
    QString File(const QString &name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
};

TEST_F(PageModel, TextIsPlacedOnePixelInsideItsMillimetres)
{
    std::vector<TPrintItem> items;
    THomologationPrint page(TPrintTarget::Pdf, File("t.pdf"), nullptr);
    page.SetRecorder(&items);
    page.BeginDoc();
    page.StartPage(TPageOrientation::Portrait);
    // The PDF target works at 600 dots per inch, which is 600 / 25.4, about 23.622 pixels per
    // millimetre.
    EXPECT_NEAR(page.PixelsPerMm(), 600 / 25.4, 1e-9);
    const double ppmm = page.PixelsPerMm();
    // Recorded boxes are in millimetres, and this lambda rounds them back to whole pixels so
    // positions compare exactly: 12 mm × 23.622 = 283.46, which rounds to 283.
    const auto pixels = [&](double mm) { return static_cast<int>(std::lround(mm * ppmm)); };

    // The first two arguments are pixel offsets and the next two are millimetres, as the third
    // call's checks show.
    page.TextOutMm(0, 0, 12, 12, page.TitleFont, "Title");
    page.TextOutMm(0, 0, -100, 30, page.SmallFont, "right");
    page.TextOutMm(3, -2, 50, 40, page.SmallFont, "offset");
    const auto texts = test::ItemsOfKind(items, TPrintItem::ikText);
    ASSERT_EQ(texts.size(), 3u);
    // Left edge and top one pixel right of and below 12 mm.
    EXPECT_EQ(pixels(texts[0].mm.left()), page.XPixels(12) + 1);
    EXPECT_EQ(pixels(texts[0].mm.top()), page.YPixels(12) + 1);
    // A negative X right-aligns: the text ends one pixel left of 100 mm.
    EXPECT_EQ(pixels(texts[1].mm.right()), page.XPixels(100) - 1);
    // The recorded box is exactly as wide as the measured text, so a right-aligned box starts at
    // its end minus TextWidth.
    EXPECT_EQ(pixels(texts[1].mm.width()), page.TextWidth(page.SmallFont, "right"));
    // The pixel offsets add to the place.
    EXPECT_EQ(pixels(texts[2].mm.left()), page.XPixels(50) + 1 + 3);
    EXPECT_EQ(pixels(texts[2].mm.top()), page.YPixels(40) + 1 - 2);
}

TEST_F(PageModel, HeaderTitleDateAndRule)
{
    std::vector<TPrintItem> items;
    THomologationPrint page(TPrintTarget::Pdf, File("t.pdf"), nullptr);
    page.SetRecorder(&items);
    page.BeginDoc();
    page.StartPage(TPageOrientation::Portrait);
    page.PrintHeader("file.hom - Slalom");
    const auto texts = test::ItemsOfKind(items, TPrintItem::ikText);
    const auto lines = test::ItemsOfKind(items, TPrintItem::ikLine);
    // A header records exactly two texts, the title first and then the date, and one line for the
    // rule.
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(lines.size(), 1u);
    // The product name is put in front of the given title.
    EXPECT_EQ(texts[0].text, "Zandavo - file.hom - Slalom");
    // The rule's right end is the physical page width in millimetres less a 12 mm margin, rounded:
    // an A4 page of 210 mm gives 198.
    const double right = std::round(page.PhysicalWidthPixels() / page.PixelsPerMm() - 12);
    EXPECT_NEAR(texts[1].mm.right(), right, 0.2); // the date ends at the rule's end
    // The rule is horizontal at 18 mm from the top and starts at the 12 mm left margin.
    EXPECT_EQ(lines[0].mm, QRectF(QPointF(12, 18), QPointF(right, 18)));
    EXPECT_LT(texts[0].mm.right(), texts[1].mm.left());
}

// A long title never reaches the date: it is written smaller, then shortened in its middle,
// keeping its start and its end.
TEST_F(PageModel, LongHeaderTitlesKeepClearOfTheDate)
{
    // The three lengths make the title ever wider than the room left of the date.
    for (const int length : {60, 90, 400}) {
        std::vector<TPrintItem> items;
        THomologationPrint page(TPrintTarget::Pdf, File("t.pdf"), nullptr);
        page.SetRecorder(&items);
        page.BeginDoc();
        page.StartPage(TPageOrientation::Portrait);
        const QString title = "start " + QString(length, QLatin1Char('W')) + " end";
        page.PrintHeader(title);
        const auto texts = test::ItemsOfKind(items, TPrintItem::ikText);
        ASSERT_EQ(texts.size(), 2u);
        // The check demands a gap of more than 3 mm, not just that the boxes don't touch.
        EXPECT_LT(texts[0].mm.right() + 3, texts[1].mm.left()) << length;
        EXPECT_TRUE(texts[0].text.startsWith("Zandavo - start")) << length;
        // For the two longer titles, a W must still come before " end", which shows the cut fell
        // inside the run of W's and not in the tail.
        EXPECT_TRUE(texts[0].text.endsWith(length > 60 ? "W end" : " end")) << length;
    }
}

TEST_F(PageModel, PagesTakeTheirOrientationAndTheLocalePaper)
{
    const QString file = File("pages.pdf");
    {
        THomologationPrint page(TPrintTarget::Pdf, file, nullptr);
        page.BeginDoc();
        page.StartPage(TPageOrientation::Portrait);
        page.StartPage(TPageOrientation::Landscape);
        // Once a landscape page is open, the printable area is wider than it is high.
        EXPECT_GT(page.PrintableWidthPixels(), page.PrintableHeightPixels());
        page.NewPage(); // continues in landscape
        EXPECT_EQ(page.Orientation(), TPageOrientation::Landscape);
        page.StartPage(TPageOrientation::Portrait);
        page.EndDoc();
    }
    const auto pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 4u);
    // The locale's paper is taken in points, the unit pdfinfo reports. Landscape pages are checked
    // against the transposed size, with a tolerance of 1 point.
    const QSizeF paper = LocaleDefaultPageSize().size(QPageSize::Point);
    const bool landscape[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
        const QSizeF want = landscape[i] ? paper.transposed() : paper;
        EXPECT_NEAR(pages[i].width, want.width(), 1) << "page " << i + 1;
        EXPECT_NEAR(pages[i].height, want.height(), 1) << "page " << i + 1;
    }
}

// The system's paper: PAPERSIZE, then the locale's paper from the C library, then the paper
// configuration file, and the locale's territory only when none of them says.
TEST(SystemPaper, TheFirstSourceThatNamesAPaperWins)
{
    QTemporaryDir folder;
    // Writes a paper configuration file into the temporary folder and returns its path.
    const auto config = [&](const char *name, const QByteArray &text) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    const QString a4 = config("a4", "a4\n");
    // This file tests that the reader skips a comment line and a blank line and accepts the name
    // with surrounding spaces and a capital letter.
    const QString letter = config("letter", "# set by the administrator\n\n  Letter  \n");
    const QString unknown = config("unknown", "foolscap\n");
    // This path is never created, so the file source is absent.
    const QString missing = folder.filePath("none");
    // The C library's paper is given as a size in millimetres; Letter is 8.5 × 11 inches, which
    // rounds to 216 × 279.
    const QSizeF a4Mm(210, 297), letterMm(216, 279);
    const struct {
        const char *situation;
        TPaperSources sources;
        QPageSize::PageSizeId want;
    } cases[] = {
        {"PAPERSIZE over all", {"letter", a4Mm, a4, QLocale::Germany}, QPageSize::Letter},
        {"unknown PAPERSIZE skipped",
         {"foolscap", letterMm, a4, QLocale::Germany},
         QPageSize::Letter},
        {"C library over the file", {"", letterMm, a4, QLocale::Germany}, QPageSize::Letter},
        {"C library A4 in a Letter territory",
         {"", a4Mm, letter, QLocale::UnitedStates},
         QPageSize::A4},
        {"file with comment and blank line", {"", {}, letter, QLocale::Germany}, QPageSize::Letter},
        {"file over the territory", {"", {}, a4, QLocale::UnitedStates}, QPageSize::A4},
        {"unknown file name: territory", {"", {}, unknown, QLocale::CostaRica}, QPageSize::Letter},
        {"no file: territory", {"", {}, missing, QLocale::Panama}, QPageSize::Letter},
        {"nothing known", {"", {}, missing, QLocale::AnyTerritory}, QPageSize::A4},
    };
    // Each case lists the sources in the order PAPERSIZE, C library size, file, territory. An
    // empty string or an empty size means that source says nothing.
    for (const auto &c : cases)
        EXPECT_EQ(ChoosePaper(c.sources).id(), c.want) << c.situation;
}

// A document drawn through PrintDocument numbers its pages with the total of the whole job and
// names the program and its version in the PDF's information.
TEST_F(PageModel, PagesAreNumberedOfTheJobTotalAndThePdfNamesTheProgram)
{
    const QString file = File("numbered.pdf");
    // Counts how many times PrintDocument calls the drawing function.
    int draws = 0;
    {
        std::vector<TPrintItem> items;
        THomologationPrint page(TPrintTarget::Pdf, file, nullptr);
        page.SetRecorder(&items);
        // An accented title, to check that pdfinfo reports the document title with those
        // characters intact.
        page.SetTitle(QStringLiteral("courses.hom - Slalom \u00C9t\u00E9"));
        PrintDocument(page, [&](THomologationPrint &p) {
            ++draws;
            for (const char *caption : {"first element", "second element", "second element"}) {
                p.StartPage(TPageOrientation::Portrait);
                p.PrintHeader(QString::fromLatin1(caption));
            }
            p.StartPage(TPageOrientation::Landscape);
            p.PrintHeader(QStringLiteral("sketch"));
            // Only the last page is closed explicitly; each earlier page is closed by the next
            // StartPage.
            p.EndPage();
        });
        // The drawing function runs twice for a job of four pages.
        EXPECT_EQ(draws, 2);
        const auto footers = test::ItemsOfKind(items, TPrintItem::ikFooter);
        // Eight footers means one per page in each of the two runs.
        ASSERT_EQ(footers.size(), 8u);
        const auto pages = test::ItemsOfKind(items, TPrintItem::ikPage);
        for (const TPrintItem &f : footers)
            EXPECT_TRUE(pages[std::size_t(f.page - 1)].mm.contains(f.mm)) << f.text.toStdString();
    }
    const QString text = test::PdfText(file);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(text.count(QStringLiteral("page %1 of 4").arg(n)), 1) << n;
    EXPECT_EQ(text.count(QStringLiteral("second element")), 4); // two headers, two footers
    // pdfinfo reports the document's information; both Producer and Creator must carry the program
    // name and its version.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished(30000);
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QString name = QStringLiteral("Zandavo %1").arg(QString::fromStdString(ProductVersion()));
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Producer: +") + name)))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Creator: +") + name)));
    EXPECT_TRUE(out.contains(QStringLiteral("courses.hom - Slalom \u00C9t\u00E9")));
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages: +4"))));
}

// Destruction closes what is open: the document holds the pages drawn so far.
TEST_F(PageModel, DestructionCompletesTheDocument)
{
    const QString file = File("open.pdf");
    {
        THomologationPrint page(TPrintTarget::Pdf, file, nullptr);
        page.BeginDoc();
        // Two pages are started, but neither EndPage nor EndDoc is called before the object goes
        // out of scope.
        page.StartPage(TPageOrientation::Portrait);
        page.StartPage(TPageOrientation::Portrait);
        page.TextOutMm(0, 0, 20, 20, page.TextFont, "left open");
    }
    // The second page, still open at destruction, is written too, text included.
    EXPECT_EQ(PdfPages(file).size(), 2u);
    EXPECT_TRUE(test::PdfText(file).contains("left open"));
}

// A layout that fails half-way must not replace the file the user had.
TEST_F(PageModel, FailedPdfLeavesTheExistingFile)
{
    const QString file = File("kept.pdf");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // A file already exists under the name the failed job will use.
        old.write("previous content");
    }
    try {
        THomologationPrint page(TPrintTarget::Pdf, file, nullptr);
        page.BeginDoc();
        page.StartPage(TPageOrientation::Portrait);
        // The page object is destroyed while this exception unwinds, with a page still open.
        throw std::runtime_error("layout failed");
    } catch (const std::runtime_error &) {
    }
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "previous content");
    // A count of one proves that only the old file remains and no temporary output was left beside
    // it.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}

TEST_F(PageModel, MisuseAndPrinterErrors)
{
    // Runs an action and returns the TPrintError's text, or "no error" when nothing is thrown. Any
    // other exception type is not caught here and fails the test.
    const auto message = [](auto &&action) {
        try {
            action();
        } catch (const TPrintError &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    THomologationPrint pdf(TPrintTarget::Pdf, File("m.pdf"), nullptr);
    // Before BeginDoc, ending the document and starting a page are both refused.
    EXPECT_EQ(message([&] { pdf.EndDoc(); }), "Printer is not currently printing");
    EXPECT_EQ(message([&] { pdf.StartPage(TPageOrientation::Portrait); }),
              "Printer is not currently printing");
    pdf.BeginDoc();
    // A second BeginDoc while a document is open is refused.
    EXPECT_EQ(message([&] { pdf.BeginDoc(); }), "Printing in progress");
    // Drawing is refused between BeginDoc and the first StartPage.
    EXPECT_EQ(message([&] { pdf.LineMm(0, 0, 1, 1); }), "No page is open to draw on");
    pdf.StartPage(TPageOrientation::Portrait);
    pdf.EndPage();
    pdf.EndPage(); // no effect the second time
    EXPECT_FALSE(pdf.PageOpen());
    // With no page open there is no canvas to draw on.
    EXPECT_EQ(pdf.Canvas(), nullptr);
    pdf.EndDoc();
    EXPECT_EQ(PdfPages(File("m.pdf")).size(), 1u);

    // The tests see no print server: printing needs a printer, a PDF does not.
    QPrinter printer(QPrinter::HighResolution);
    ASSERT_FALSE(IsRealPrinter(printer));
    // A Printer target refuses to begin both with a printer that is not a real one and with no
    // printer at all, giving the same message in both cases.
    THomologationPrint onPaper(TPrintTarget::Printer, QString(), &printer);
    EXPECT_EQ(message([&] { onPaper.BeginDoc(); }),
              "There is no default printer currently selected");
    THomologationPrint noPrinter(TPrintTarget::Printer, QString(), nullptr);
    EXPECT_EQ(message([&] { noPrinter.BeginDoc(); }),
              "There is no default printer currently selected");
    // A PDF target ignores the printer it is handed and still writes its file.
    THomologationPrint withoutPrinter(TPrintTarget::Pdf, File("p.pdf"), &printer);
    withoutPrinter.BeginDoc();
    withoutPrinter.StartPage(TPageOrientation::Landscape);
    withoutPrinter.EndDoc();
    EXPECT_EQ(PdfPages(File("p.pdf")).size(), 1u);

    THomologationPrint nowhere(TPrintTarget::Pdf, File("missing/folder/x.pdf"), nullptr);
    // The folder does not exist, so BeginDoc fails with a message that includes the path.
    EXPECT_NE(message([&] { nowhere.BeginDoc(); }).find("missing/folder/x.pdf"), std::string::npos);
}

} // namespace
} // namespace zandavo
