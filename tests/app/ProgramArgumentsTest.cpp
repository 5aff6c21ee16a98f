// The desktop program's command line, read before any window exists.

#include "ProductInfo.h"
#include "TProgramArguments.h"

#include <gtest/gtest.h>

namespace zandavo::test {
namespace {

using TAction = TProgramArguments::TAction;

// Parse maps the arguments to an action, the files and switches passed on, and the options it
// ignores.
TEST(ProgramArguments, HelpVersionFilesAndTheNewestFileSwitch)
{
    struct TCase {
        QStringList arguments; // after the program's name
        TAction action;
        QStringList commandLine;
    };
    // Files and the "-1" switch pass through, with "-1" put before the files. Unknown options are
    // dropped from the command line, and help still keeps the files.
    const TCase cases[] = {
        {{}, TAction::Run, {}},
        {{"lake.hom"}, TAction::Run, {"lake.hom"}},
        {{"/sites/lake.hom"}, TAction::Run, {"/sites/lake.hom"}},
        {{"-1"}, TAction::Run, {"-1"}},
        {{"lake.hom", "-1"}, TAction::Run, {"-1", "lake.hom"}},
        {{"-x", "lake.hom"}, TAction::Run, {"lake.hom"}}, // unknown options are ignored
        {{"--help"}, TAction::Help, {}},
        {{"-h", "lake.hom"}, TAction::Help, {"lake.hom"}},
        {{"--version"}, TAction::Version, {}},
    };
    for (const TCase &c : cases) {
        const TProgramArguments parsed =
            TProgramArguments::Parse(QStringList{QStringLiteral("zandavo")} + c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.action, c.action) << what;
        EXPECT_EQ(parsed.commandLine, c.commandLine) << what;
    }
    const TProgramArguments help = TProgramArguments::Parse({"zandavo", "--help"});
    EXPECT_TRUE(help.text.contains(QStringLiteral("--version"))) << help.text.toStdString();
    EXPECT_TRUE(help.text.contains(QStringLiteral("FILE.hom")));
    EXPECT_EQ(TProgramArguments::Parse({"zandavo", "--version"}).text,
              QString::fromStdString(ProductName() + " " + ProductVersion() + "\n"));
    // An ignored option is reported without its leading dash.
    EXPECT_EQ(TProgramArguments::Parse({"zandavo", "-x"}).ignored, QStringList{"x"});
}

} // namespace
} // namespace zandavo::test
