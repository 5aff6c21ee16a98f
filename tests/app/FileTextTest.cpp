#include "TFileText.h"

#include <gtest/gtest.h>

using namespace zandavo;

// Numbers of the rope and speed tables are shown with the user's decimal separator; their
// headers and row names, which hold no number, are shown as they are.
TEST(FileText, NumbersTakeTheUsersDecimalSeparatorAndWordsStayAsTheyAre)
{
    const struct {
        const char *core;
        const char *shown;
    } cases[] = {
        {" 12.500", " 12,500"}, {"-0.25", "-0,25"},           {"18", "18"},       {"", ""},
        {"Exact", "Exact"},     {"Jump C1-C2", "Jump C1-C2"}, {"Nr. 3", "Nr. 3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFileText::NumberToDisplay(c.core, ','), QString::fromLatin1(c.shown)) << c.core;
    EXPECT_EQ(TFileText::NumberToDisplay("1.5", '.'), "1.5");
}
