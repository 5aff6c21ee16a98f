#include <gtest/gtest.h>

#include <QFontDatabase>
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

TEST_F(TextPrintTest, DossierMarksBreakPagesWithoutHeaderAndArePrintedNot)
{
    const TTextPrint print(FixedFont(), TTextPrint::DossierOptions());
    const QString mark(40, QLatin1Char('-'));
    const QString shortMark(39, QLatin1Char('-'));
    const auto items = PrintToPdf(print, {QStringLiteral("first page"), shortMark, mark,
                                          QStringLiteral("second page"), mark + "--"});
    // The last mark opens a third page that stays empty.
    ASSERT_EQ(PageCountOf(items), 3);
    const auto second = ItemsOfKind(items, TPrintItem::ikText, 2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, "second page");
    EXPECT_NEAR(second[0].mm.top(), 10.0, 0.1);
    EXPECT_NEAR(second[0].mm.left(), 10.0, 0.1);
    const auto first = ItemsOfKind(items, TPrintItem::ikText, 1);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3].text, shortMark);
    const QString text = PdfText(pdf_, 2, 2);
    EXPECT_TRUE(text.contains(QStringLiteral("second page")));
    EXPECT_FALSE(PdfText(pdf_).contains(mark));
}

TEST_F(TextPrintTest, DossierTextContinuesWhenTheNextLineWouldStartInTheBottomMargin)
{
    const TTextPrint print(FixedFont(), TTextPrint::DossierOptions());
    const auto items = PrintToPdf(print, NumberedLines(150));
    ASSERT_GE(PageCountOf(items), 2);
    const double height = ItemsOfKind(items, TPrintItem::ikPage, 1)[0].mm.height();
    const auto first = ItemsOfKind(items, TPrintItem::ikText, 1);
    const double lineHeight = first[3].mm.top() - first[2].mm.top();
    // The last line of page 1 starts above height - 10 mm; one more would not.
    const double lastTop = first.back().mm.top();
    EXPECT_LT(lastTop, height - 10 + 0.1);
    EXPECT_GE(lastTop + lineHeight, height - 10 - 0.1);
    const auto second = ItemsOfKind(items, TPrintItem::ikText, 2);
    EXPECT_NEAR(second.front().mm.top(), 10.0, 0.1);
    EXPECT_EQ(PdfText(pdf_).count(QStringLiteral("of the text")), 150);
}

} // namespace
} // namespace zandavo
