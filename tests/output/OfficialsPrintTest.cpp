#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "OfficialsPrint.h"
#include "PrintTestSupport.h"

namespace zandavo {
namespace {

using test::ItemsOfKind;
using test::PageCountOf;

std::vector<TPrintItem> PrintReport(const std::vector<TOfficialRow> &rows)
{
    QTemporaryDir folder;
    std::vector<TPrintItem> items;
    THomologationPrint page(TPrintTarget::Pdf, folder.filePath("r.pdf"), nullptr);
    page.SetRecorder(&items);
    page.BeginDoc();
    PrintOfficialsReport(page, QStringLiteral("f.hom - Officials"), rows);
    EXPECT_FALSE(page.PageOpen());
    page.EndDoc();
    return items;
}

TEST(OfficialsPrint, RowsKeepInsideTheirColumnsAndUnnamedRowsShareTheirRule)
{
    std::vector<TOfficialRow> rows = LoadOfficialRows(
        ovBarefoot,
        {"ACJ=VERY-LONG-FAMILY-NAME-OF-SOMEONE;Anne-Marie-Christine;FRA;J3*;Region of the "
         "north;Yes;No;Yes;1;",
         "AHomolog=;;GBR;H2;;;;;;", "Techician=SMITH;Al;FRANCE;H1;;;;;;"});
    const auto items = PrintReport(rows);
    ASSERT_EQ(PageCountOf(items), 1);
    const auto texts = ItemsOfKind(items, TPrintItem::ikText);
    // No text box overlaps another one.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].ink.intersects(texts[j].ink))
                << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
    // A rule per row (after the header's); a row without a name prints nothing and the next
    // row's rule lies on its own: CJ and ACJ share one, Homolog, AHomolog and Techician another.
    const auto rules = ItemsOfKind(items, TPrintItem::ikLine);
    ASSERT_EQ(rules.size(), 1u + rows.size());
    EXPECT_DOUBLE_EQ(rules[1].mm.top(), rules[2].mm.top());
    EXPECT_LT(rules[2].mm.top(), rules[3].mm.top());
    EXPECT_DOUBLE_EQ(rules[3].mm.top(), rules[5].mm.top());
    EXPECT_LT(rules[5].mm.top(), rules[6].mm.top());
    bool printedGbr = false, printedFrance = false;
    for (const TPrintItem &t : texts) {
        printedGbr |= t.text == "GBR";
        printedFrance |= t.text == "FRA";
    }
    EXPECT_FALSE(printedGbr);
    EXPECT_TRUE(printedFrance); // the first three characters of a country that is no item
}

} // namespace
} // namespace zandavo
