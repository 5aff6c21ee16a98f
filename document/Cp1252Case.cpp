/*
 * Maps single Windows-1252 bytes between upper and lower case by fixed offsets. Whole-string
 * lowering, uppering, case-blind comparison and name casing are built on these two byte maps.
 */
#include "Cp1252Case.h"

#include <algorithm>

namespace zandavo {

namespace {

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
char Char(unsigned b) { return static_cast<char>(static_cast<unsigned char>(b)); }

// Upper-case bytes above ASCII whose lower-case form is 0x10 or 0x20 further (× and ÷ have none).
bool IsUpperHigh(unsigned b)
{
    return (b >= 0xC0 && b <= 0xDE && b != 0xD7) || b == 0x8A || b == 0x8C || b == 0x8E;
}

bool IsLowerHigh(unsigned b)
{
    return (b >= 0xE0 && b <= 0xFE && b != 0xF7) || b == 0x9A || b == 0x9C || b == 0x9E
           || b == 0xFF;
}

// A lower-case letter without upper form, inside words.
constexpr unsigned kSharpS = 0xDF;

} // namespace

char Cp1252Lower(char c)
{
    const unsigned b = Byte(c);
    if (b >= 'A' && b <= 'Z')
        return Char(b + 0x20);
    // The pair 0x9F and 0xFF is not 0x10 or 0x20 apart, so it is handled before the offset rule.
    if (b == 0x9F)
        return Char(0xFF);
    if (IsUpperHigh(b))
        return Char(b >= 0xC0 ? b + 0x20 : b + 0x10);
    return c;
}

char Cp1252Upper(char c)
{
    const unsigned b = Byte(c);
    if (b >= 'a' && b <= 'z')
        return Char(b - 0x20);
    if (b == 0xFF)
        return Char(0x9F);
    if (IsLowerHigh(b))
        return Char(b >= 0xE0 ? b - 0x20 : b - 0x10);
    return c;
}

bool HasCaseCp1252(char c) { return Cp1252Lower(c) != Cp1252Upper(c); }

std::string LowerCp1252(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Cp1252Lower);
    return out;
}

std::string UpperCp1252(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Cp1252Upper);
    return out;
}

bool EqualsNoCaseCp1252(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Cp1252Lower(x) == Cp1252Lower(y);
           });
}

std::string NameCase(std::string_view text)
{
    std::string out = LowerCp1252(text);
    bool startsWord = true;
    for (char &c : out) {
        if (startsWord)
            c = Cp1252Upper(c);
        // Without the kSharpS test, a letter with no upper form would count as caseless and
        // capitalise the letter after it. The test is made on the byte after uppering, which still
        // has case when it is a letter with a pair.
        startsWord = !HasCaseCp1252(c) && Byte(c) != kSharpS;
    }
    return out;
}

} // namespace zandavo
