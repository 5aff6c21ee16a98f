#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "PrintTestSupport.h"
#include "TextPrint.h"

namespace zandavo {
namespace {

using test::ItemsOfKind;
using test::PageCountOf;
using test::PdfText;

QFont FixedFont()
{
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

QStringList NumberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1 of the text").arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

class TextPrintTest : public ::testing::Test
{
protected:
    // Prints the lines into a PDF and returns what was drawn.
    std::vector<TPrintItem> PrintToPdf(const TTextPrint &print, const QStringList &lines)
    {
        std::vector<TPrintItem> items;
        THomologationPrint page(TPrintTarget::Pdf, pdf_, nullptr);
        page.SetRecorder(&items);
        page.BeginDoc();
        print.Print(page, QStringLiteral("file.hom - Remarks"), lines);
        EXPECT_FALSE(page.PageOpen());
        page.EndDoc();
        return items;
    }
    QTemporaryDir folder_;
    const QString pdf_ = folder_.filePath(QStringLiteral("text.pdf"));
};

TEST_F(TextPrintTest, LongTextContinuesUnderTheHeaderWithEveryLine)
{
    const TTextPrint print(FixedFont(), TTextPrint::NoteOptions());
    const QStringList lines = NumberedLines(200);
    const auto items = PrintToPdf(print, lines);
    const int pages = PageCountOf(items);
    EXPECT_GE(pages, 3);
    for (int p = 1; p <= pages; ++p) {
        const auto texts = ItemsOfKind(items, TPrintItem::ikText, p);
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0].text, "Zandavo - file.hom - Remarks") << "page " << p;
        const double height = ItemsOfKind(items, TPrintItem::ikPage, p)[0].mm.height();
        for (const TPrintItem &t : texts) {
            EXPECT_LE(t.mm.bottom(), height + 0.01) << t.text.toStdString();
            EXPECT_GE(t.mm.top(), 12.0);
        }
        // The first line of every page stands right under the header's rule, 12 mm from the left.
        EXPECT_NEAR(texts[2].mm.top(), 19.0, 0.1);
        EXPECT_NEAR(texts[2].mm.left(), 12.0, 0.1);
    }
    const QString text = PdfText(pdf_);
    for (const QString &line : lines)
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    // Each line once, in order, on the pages that pdftotext reads.
    EXPECT_EQ(text.count(QStringLiteral("of the text")), 200);
}

TEST_F(TextPrintTest, ShortTextStaysOnOnePageAndEmptyTextPrintsTheHeader)
{
    const TTextPrint print(FixedFont(), TTextPrint::NoteOptions());
    auto items = PrintToPdf(print, NumberedLines(20));
    EXPECT_EQ(PageCountOf(items), 1);
    const auto texts = ItemsOfKind(items, TPrintItem::ikText);
    ASSERT_EQ(texts.size(), 22u);
    EXPECT_DOUBLE_EQ(texts[3].mm.top() - texts[2].mm.top(), texts[2].mm.height());

    items = PrintToPdf(print, {});
    EXPECT_EQ(PageCountOf(items), 1);
    EXPECT_EQ(ItemsOfKind(items, TPrintItem::ikText).size(), 2u);
}

TEST_F(TextPrintTest, TabsKeepTheirColumnsAndWindows1252LinesAreConverted)
{
    const TTextPrint print(FixedFont(), TTextPrint::NoteOptions());
    std::vector<TPrintItem> items;
    THomologationPrint page(TPrintTarget::Pdf, pdf_, nullptr);
    page.SetRecorder(&items);
    page.BeginDoc();
    print.Print(page, QStringLiteral("n"),
                std::vector<std::string>{"a\tb", "abcdefgh\tc", "\xC9t\xE9 \x80"});
    page.EndDoc();
    const auto texts = ItemsOfKind(items, TPrintItem::ikText);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[2].text, "a       b");
    EXPECT_EQ(texts[3].text, "abcdefgh        c");
    EXPECT_EQ(texts[4].text, QStringLiteral("\u00C9t\u00E9 \u20AC"));
}

TEST_F(TextPrintTest, DossierMarksBreakPagesAndArePrintedNot)
{
    const TTextPrint print(FixedFont(), TTextPrint::DossierOptions());
    const QString mark(40, QLatin1Char('-'));
    const QString shortMark(39, QLatin1Char('-'));
    const auto items = PrintToPdf(print, {QStringLiteral("first page"), shortMark, mark,
                                          QStringLiteral("second page"), mark + "--"});
    // The last mark opens a third page that stays empty.
    ASSERT_EQ(PageCountOf(items), 3);
    // A continuation page has the header too, then its first line 10 mm from the left.
    const auto second = ItemsOfKind(items, TPrintItem::ikText, 2);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].text, "Zandavo - file.hom - Remarks");
    EXPECT_EQ(second[2].text, "second page");
    EXPECT_NEAR(second[2].mm.top(), 19.0, 0.1);
    EXPECT_NEAR(second[2].mm.left(), 10.0, 0.1);
    const auto first = ItemsOfKind(items, TPrintItem::ikText, 1);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3].text, shortMark);
    const QString text = PdfText(pdf_, 2, 2);
    EXPECT_TRUE(text.contains(QStringLiteral("second page")));
    EXPECT_FALSE(PdfText(pdf_).contains(mark));
}

// Lines stop above the footer, which keeps a margin from the foot of the sheet even where the
// whole sheet is printable (a PDF without printer once printed notes to 0.5 mm from its edge).
TEST_F(TextPrintTest, LinesEndAboveTheFooterWithAMarginToTheSheet)
{
    for (const auto &options : {TTextPrint::NoteOptions(), TTextPrint::DossierOptions()}) {
        const auto items = PrintToPdf(TTextPrint(FixedFont(), options), NumberedLines(150));
        const int pages = PageCountOf(items);
        ASSERT_GE(pages, 2);
        for (int p = 1; p <= pages; ++p) {
            const double height = ItemsOfKind(items, TPrintItem::ikPage, p)[0].mm.height();
            const auto footer = ItemsOfKind(items, TPrintItem::ikFooter, p);
            ASSERT_FALSE(footer.empty()) << "page " << p;
            EXPECT_LE(footer[0].mm.bottom(), height - THomologationPrint::kSheetBottomMm);
            const auto texts = ItemsOfKind(items, TPrintItem::ikText, p);
            for (const TPrintItem &t : texts)
                EXPECT_LE(t.mm.bottom(), footer[0].mm.top()) << t.text.toStdString();
            // Filled: one more line would have reached the footer.
            if (p < pages) {
                EXPECT_GT(texts.back().mm.bottom() + texts.back().mm.height(),
                          footer[0].mm.top() - 1.5);
            }
        }
        EXPECT_EQ(PdfText(pdf_).count(QStringLiteral("of the text")), 150);
    }
}

// Rows of a wrapped line, widths counted in characters.
TEST(TextWrap, LongLinesWrapAtBlanksWithAHangingIndentAndLoseNothing)
{
    const auto chars = [](const QString &text) { return int(text.size()); };
    struct TCase {
        const char *situation;
        QString line;
        int width;
        QStringList rows;
    } cases[] = {
        {"fits", "short line", 10, {"short line"}},
        {"at a blank", "one two three four", 9, {"one two", "  three", "  four"}},
        {"keeps its indent", "  - alpha beta gamma", 12, {"  - alpha", "    beta", "    gamma"}},
        {"word wider than the line",
         "abcdefghijkl xy",
         5,
         {"abcde", "  fgh", "  ijk", "  l", "  xy"}},
        {"blanks between rows go", "aaaa     bbbb", 6, {"aaaa", "  bbbb"}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TTextPrint::WrappedRows(c.line, c.width, chars), c.rows) << c.situation;
}

// The long remark, note and notice lines of a real print: every word on the page, in order,
// inside the printable area.
TEST_F(TextPrintTest, WrappedLinesKeepEveryWordInsideThePage)
{
    const QString remark = QStringLiteral(
        "The ramp was resurfaced in May and the two side boards were replaced; the surveyor "
        "checked the heights twice and the buoys were moved back; the end of this remark.");
    QString note;
    for (int i = 1; note.size() < 200; ++i)
        note += QStringLiteral("word%1 ").arg(i);
    const QString notice = QStringLiteral("Notice:") + QString(160, QLatin1Char('x')) + " tail";
    ASSERT_GE(remark.size(), 157);
    for (const auto &options : {TTextPrint::NoteOptions(), TTextPrint::DossierOptions()}) {
        const auto items = PrintToPdf(TTextPrint(FixedFont(), options), {remark, note, notice});
        const double width = ItemsOfKind(items, TPrintItem::ikPage, 1)[0].mm.width();
        const auto texts = ItemsOfKind(items, TPrintItem::ikText);
        ASSERT_GT(texts.size(), 6u); // the header's title and date, then the rows
        for (std::size_t i = 2; i < texts.size(); ++i)
            EXPECT_LE(texts[i].mm.right(), width - options.marginMm) << texts[i].text.toStdString();
        // The PDF's own word boxes, in points: none passes the right margin.
        QProcess bbox;
        bbox.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), pdf_, QStringLiteral("-")});
        bbox.waitForFinished(30000);
        const QString boxes = QString::fromUtf8(bbox.readAllStandardOutput());
        const auto pageWidth =
            QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(boxes);
        ASSERT_TRUE(pageWidth.hasMatch());
        const double limit = pageWidth.captured(1).toDouble() - options.marginMm * 72 / 25.4;
        int words = 0;
        static const QRegularExpression word(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>([^<]*)<"));
        for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
            const auto m = it.next();
            EXPECT_LE(m.captured(1).toDouble(), limit + 0.5) << m.captured(2).toStdString();
        }
        EXPECT_GT(words, 60);
        const QString text = PdfText(pdf_).simplified();
        for (const QString &line : {remark, note.trimmed()})
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        // The word wider than a line is cut, its pieces follow each other.
        EXPECT_TRUE(QString(text).remove(QLatin1Char(' ')).contains(QString(notice).remove(' ')));
    }
}

// The first line of a block is not left alone at the foot of a page: it goes to the next page
// with the rows it heads.
TEST_F(TextPrintTest, AHeadingStaysWithTwoOfItsRows)
{
    const TTextPrint print(FixedFont(), TTextPrint::NoteOptions());
    const auto filled = PrintToPdf(print, NumberedLines(200));
    int perPage = 0;
    for (const TPrintItem &t : ItemsOfKind(filled, TPrintItem::ikText, 1))
        perPage += t.text.contains(QStringLiteral("of the text"));
    for (int before = perPage - 3; before <= perPage - 1; ++before) {
        QStringList lines = NumberedLines(before - 1);
        lines << QString() << QStringLiteral("RAMP SETTING") << QStringLiteral("row one")
              << QStringLiteral("row two") << QStringLiteral("row three");
        const auto items = PrintToPdf(print, lines);
        for (const TPrintItem &t : ItemsOfKind(items, TPrintItem::ikText)) {
            if (t.text == "RAMP SETTING" || t.text == "row two") {
                EXPECT_EQ(t.page, before + 3 <= perPage ? 1 : 2) << before;
            }
        }
    }
}

} // namespace
} // namespace zandavo
