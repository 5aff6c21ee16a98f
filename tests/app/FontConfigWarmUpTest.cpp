#include "TFontConfigWarmUp.h"

#include <gtest/gtest.h>

namespace zandavo {
namespace {

// The start-up's font thread: told that the application exists, it readies the shared font
// database and ends; never told (a start that ends early), it still ends; waiting for the
// configuration never blocks for good. (A hang here fails the test by its time limit.)
TEST(FontConfigWarmUp, EndsWhetherOrNotTheApplicationWasAnnounced)
{
    {
        TFontConfigWarmUp fonts;
        fonts.WaitForConfiguration();
        fonts.ApplicationReady();
        fonts.Finish();
        fonts.Finish(); // twice is harmless
    }
    {
        TFontConfigWarmUp fonts; // ends in its destructor without ApplicationReady
        fonts.WaitForConfiguration();
    }
}

} // namespace
} // namespace zandavo
