#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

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

// Each person prints under their own position: a group whose first row is empty names its
// position on its first printed row, and a group continued on a new page names it again. The
// licence id and the region have their own columns; long names wrap instead of shrinking.
TEST(OfficialsPrint, EveryPersonUnderTheirOwnPositionWithIdAndRegion)
{
    std::vector<std::string> lines = {"Scorer=;;;;;;;;;",
                                      "AScorer=DOE;Jane;GBR;S2;North;;;;ID-77;"};
    for (const char *code :
         {"CJ", "ACJ", "Homolog", "AHomolog", "Techician", "AScorer2", "AScorer3"})
        lines.push_back(std::string(code) + "=SMITH;Al;GBR;;;;;;;");
    for (int i = 2; i <= 15; ++i)
        lines.push_back("Judge" + std::to_string(i) + "=MAXIMILIANUS-WOLFGANGSON-VON-HOHENSTEIN-"
                        + std::to_string(i) + ";Bartholomew-Alexander-Christophe;FRA;J3;R;Yes;No;;J"
                        + std::to_string(i) + ";");
    lines.push_back("Driver2=ROE;Rick;USA;D2;;;;;;");
    const auto items = PrintReport(LoadOfficialRows(ovWaterski, lines));
    ASSERT_EQ(PageCountOf(items), 2);
    const auto texts = ItemsOfKind(items, TPrintItem::ikText);
    // The position printed on the line of a text, or empty.
    const auto positionOf = [&](const QString &text) {
        for (const TPrintItem &t : texts)
            if (t.text.startsWith(text))
                for (const TPrintItem &p : texts)
                    if (p.page == t.page && p.mm.left() < 13
                        && std::abs(p.mm.top() - t.mm.top()) < 0.5)
                        return p.text;
        return QString();
    };
    EXPECT_EQ(positionOf("Jane DOE"), "Assistant Calculator");
    EXPECT_EQ(positionOf("Rick ROE"), "Drivers");
    EXPECT_EQ(positionOf("ID-77"), "Assistant Calculator");
    EXPECT_EQ(positionOf("North"), "Assistant Calculator");
    int judges = 0;
    for (const TPrintItem &t : texts) {
        EXPECT_NE(t.text, "Calculator");
        EXPECT_GE(t.mm.height(), 2.8) << t.text.toStdString(); // 7 points or more
        judges += t.text == "Judges";
    }
    EXPECT_EQ(judges, 2); // the first judge's row on each page
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].page == texts[j].page) {
                EXPECT_FALSE(texts[i].ink.intersects(texts[j].ink))
                    << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
            }
}

} // namespace
} // namespace zandavo
