#pragma once

// The lists of core texts that the translation tool reads from app/ (written by tests from the
// core's tables): the literal of a text and the check that a stored list is current.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zandavo {

// `QT_TRANSLATE_NOOP("context", "text"),` with the text escaped as a C++ string.
inline std::string TranslateNoopLine(std::string_view context, std::string_view text)
{
    std::string line = "    QT_TRANSLATE_NOOP(\"" + std::string(context) + "\", \"";
    for (char c : text) {
        if (c == '\n') {
            line += "\\n";
            continue;
        }
        if (c == '"' || c == '\\')
            line += '\\';
        line += c;
    }
    return line + "\"),\n";
}

// A whole list file: `comment` (lines starting "// ", each ending in a newline) says where it comes
// from, then the texts in namespace zandavo::`name`, each marked for the translation tool in
// `context`.
inline std::string TranslationList(std::string_view comment, std::string_view name,
                                   std::string_view context, const std::vector<std::string> &texts)
{
    std::ostringstream out;
    out << comment
        << "// clang-format off\n#pragma once\n\n#include <QtGlobal>\n\nnamespace zandavo::" << name
        << " {\n\n[[maybe_unused]] inline const char *const kCaptions[] = {\n";
    for (const std::string &text : texts)
        out << TranslateNoopLine(context, text);
    out << "};\n\n} // namespace zandavo::" << name << "\n";
    return out.str();
}

// The list under app/ must read `expected`; with ZANDAVO_UPDATE_CAPTIONS=1 it is written anew.
inline void ExpectListCurrent(const std::filesystem::path &relative, const std::string &expected,
                              const char *whatChanged)
{
    const std::filesystem::path file =
        std::filesystem::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "app" / relative;
    if (const char *update = std::getenv("ZANDAVO_UPDATE_CAPTIONS"); update && *update == '1')
        std::ofstream(file, std::ios::binary) << expected;
    std::ifstream in(file, std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(stored, expected) << whatChanged
                                << " changed: write the list anew with "
                                   "ZANDAVO_UPDATE_CAPTIONS=1 and refresh the translations.";
}

} // namespace zandavo
