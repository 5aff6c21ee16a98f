#include "HomologationElement.h"

#include <cstdint>
#include <cstring>

#include "AsciiText.h"
#include "ElementSection.h"
#include "HomologationDossier.h"
#include "LineText.h"

namespace zandavo {

namespace {

bool IsLineBreakOrNul(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// A content line as it must be written so that it reads back as the same content line: a NUL would
// end the file's text and a line break would split the line, so both become blanks; a line that
// would read back as a section header gets one trailing blank (else it would split the element and
// hand what follows it to a new section).
bool NeedsMending(std::string_view line)
{
    if (IsSectionHeader(line))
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
        if (hasZeroByte(word) | hasZeroByte(word ^ (kOnes * '\r'))
            | hasZeroByte(word ^ (kOnes * '\n')))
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
    if (IsSectionHeader(out))
        out += ' ';
    return out;
}

} // namespace

void THomologationElement::AdoptFileLines(std::shared_ptr<const std::string> text,
                                          std::string_view lines)
{
    lines_.clear();
    fileText_ = std::move(text);
    fileLines_ = lines;
}

void THomologationElement::SplitFileLines() const
{
    std::vector<std::string> lines;
    ForEachLine(fileLines_, [&](std::string_view line) { lines.emplace_back(line); });
    lines_ = std::move(lines);
    fileText_.reset();
    fileLines_ = {};
}

void THomologationElement::DropTrailingEmptyLines()
{
    if (fileText_) {
        // Every line ends with CR LF: the last one is empty when nothing precedes its CR LF but
        // the end of the line before.
        while (fileLines_.ends_with("\r\n")
               && (fileLines_.size() == 2 || fileLines_[fileLines_.size() - 3] == '\n'))
            fileLines_.remove_suffix(2);
        return;
    }
    while (!lines_.empty() && lines_.back().empty())
        lines_.pop_back();
}

std::string THomologationElement::HeaderLine() const
{
    std::string header = "[" + name_ + "]";
    for (char &c : header) {
        if (IsLineBreakOrNul(c))
            c = ' ';
    }
    return header;
}

template <class Sink>
void THomologationElement::EmitSection(Sink &&add)
{
    MakeLines();
    DropTrailingEmptyLines();
    add(std::string_view(HeaderLine()));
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
    if (!fileText_) {
        EmitSection([&](std::string_view line) {
            text += line;
            text += "\r\n";
        });
        return;
    }
    // Lines still as read hold no NUL, no line break and no header, so they go out as they came.
    DropTrailingEmptyLines();
    text += HeaderLine();
    text += "\r\nElement=";
    text += KindName(kind_);
    text += "\r\n";
    text += fileLines_;
    text += "\r\n";
}

std::size_t THomologationElement::SectionSizeHint() const
{
    std::size_t size = name_.size() + 64 + fileLines_.size();
    for (const std::string &line : lines_)
        size += line.size() + 3;
    return size;
}

std::string THomologationElement::ContentPrefix(std::size_t maxBytes) const
{
    if (fileText_) {
        std::string_view part = fileLines_.substr(0, maxBytes);
        if (part.size() < fileLines_.size()) {
            const std::size_t end = part.rfind('\n');
            part = part.substr(0, end == std::string_view::npos ? 0 : end + 1);
        }
        return std::string(part);
    }
    std::string text;
    for (const std::string &line : lines_) {
        if (text.size() + line.size() + 2 > maxBytes)
            break;
        text += line;
        text += "\r\n";
    }
    return text;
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

std::string THomologationElement::SettingsKey() const { return std::string(KindName(kind_)); }

} // namespace zandavo
