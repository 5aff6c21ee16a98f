/*
 * Checks the product name, and that the version has seven characters with a dot after the fourth.
 */
#include <gtest/gtest.h>

#include "ProductInfo.h"

TEST(ProductInfo, VersionIsYearDotMonth)
{
    const std::string v = zandavo::ProductVersion();
    // ASSERT ends the test on a wrong length, so v[4] is never read out of range.
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[4], '.');
    EXPECT_EQ(zandavo::ProductName(), "Zandavo");
}
