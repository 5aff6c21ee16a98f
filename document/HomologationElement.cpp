#include "HomologationElement.h"

#include <cstdint>
#include <cstring>

#include "AsciiText.h"
#include "HomologationDossier.h"

namespace zandavo {

namespace {

bool IsLineBreakOrNul(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

bool LooksLikeHeader(std::string_view line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// A content line as it must be written so that it reads back as the same content line: a NUL would
// end the file's text and a line break would split the line, so both become blanks; a line that
// would read back as a section header gets one trailing blank (else it would split the element and
// hand what follows it to a new section).
bool NeedsMending(std::string_view line)
{
    if (LooksLikeHeader(line))
        return true;
    // Eight bytes at a time: this check runs over every byte of every saved file.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const auto hasZeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    const char *p = line.data();
    std::size_t left = line.size();
    for (; left >= 8; left -= 8, p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (hasZeroByte(word) | hasZeroByte(word ^ (kOnes * '\r')) |
            hasZeroByte(word ^ (kOnes * '\n')))
            return true;
    }
    for (; left > 0; --left, ++p) {
        if (IsLineBreakOrNul(*p))
            return true;
    }
    return false;
}

std::string Mended(std::string_view line)
{
    std::string out(line);
    for (char &c : out) {
        if (IsLineBreakOrNul(c))
            c = ' ';
    }
    if (LooksLikeHeader(out))
        out += ' ';
    return out;
}

} // namespace

template <class Sink> void THomologationElement::EmitSection(Sink &&add)
{
    while (!lines_.empty() && lines_.back().empty())
        lines_.pop_back();

    std::string header = "[" + name_ + "]";
    for (char &c : header) {
        if (IsLineBreakOrNul(c))
            c = ' ';
    }
    add(std::string_view(header));
    add(std::string_view("Element=" + std::string(KindName(kind_))));
    for (const std::string &line : lines_) {
        if (NeedsMending(line))
            add(std::string_view(Mended(line)));
        else
            add(std::string_view(line));
    }
    add(std::string_view());
}

void THomologationElement::WriteSection(std::vector<std::string> &out)
{
    EmitSection([&](std::string_view line) { out.emplace_back(line); });
}

void THomologationElement::AppendSection(std::string &text)
{
    EmitSection([&](std::string_view line) {
        text += line;
        text += "\r\n";
    });
}

std::size_t THomologationElement::SectionSizeHint() const
{
    std::size_t size = name_.size() + 64;
    for (const std::string &line : lines_)
        size += line.size() + 3;
    return size;
}

bool THomologationElement::Rename(const std::string &typedName)
{
    if (Trimmed(typedName) == name_)
        return false;
    name_ = typedName;
    modified_ = true;
    return true;
}

std::string THomologationElement::ElementCaption() const
{
    const std::string title = owner_ ? owner_->FileTitleName() : std::string();
    return title + " - " + name_;
}

std::string THomologationElement::SettingsKey() const
{
    return std::string(KindName(kind_));
}

} // namespace zandavo
