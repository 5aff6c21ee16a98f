/*
 * Finds, reads and rewrites the free-text memos of a homologation text: the remarks after the
 * end-of-form line, the three officials' memos and the notice remarks. FindMemoSection gives
 * 1-based bounds, exclusive at both ends, and ReadMemo and WriteMemo use them. The line searches
 * return 0 for not found. DefuseMarkerLines alters stored memo lines so the marker searches,
 * NoticeStart's included, pass over them, and ShownMemoLines reverses those alterations for
 * display.
 */
#include "DossierMemos.h"

#include <algorithm>
#include <array>

#include "AsciiText.h"
#include "ElementSection.h"

namespace zandavo {

namespace {

constexpr std::string_view kEndOfForm = "END OF HOMOLOGATION FORM";
constexpr std::string_view kRemarksHeading = "HOMOLOGATOR'S REMARKS";
constexpr std::array<std::string_view, 3> kOfficialMarkers = {"Homologator:", "Chief Judge:",
                                                              "Scorer:"};
constexpr std::string_view kClosing = "This homologation record";
constexpr std::string_view kNoticeRemarks = "Remarks:";
constexpr std::string_view kNoticeStart = "Homologation notice";
// Looks like a blank but is no blank to the file reader's trimming.
constexpr std::string_view kNoBreakSpace = "\xA0";
// The page break of a printed text: a line whose first 40 characters are hyphens.
constexpr std::size_t kPageBreakHyphens = 40;

bool IsEmptyLine(const std::string &line) { return Trimmed(line).empty(); }

} // namespace

std::optional<TMemoSection> FindMemoSection(const TTextLines &text, TDossierMemo memo)
{
    const int count = int(text.size());
    if (memo == dmNoticeRemarks) {
        const int remarks = FindWholeLine(text, kNoticeRemarks);
        if (remarks == 0)
            return std::nullopt;
        // The notice remarks run from the line after "Remarks:" to the last line, so before is one
        // past the end.
        return TMemoSection{remarks, count + 1};
    }
    const int end = FindWholeLine(text, kEndOfForm);
    if (end == 0)
        return std::nullopt;
    // Markers count only after the end-of-form line, and each is 0 when absent.
    const int r = FindLineBeginning(text, kRemarksHeading, end + 1);
    int h = FindWholeLine(text, kOfficialMarkers[0], end + 1);
    int c = FindWholeLine(text, kOfficialMarkers[1], end + 1);
    int s = FindWholeLine(text, kOfficialMarkers[2], end + 1);
    // The scorer's memo ends at the closing line if one lies below every marker, searched upward
    // from the last line; otherwise z stays at the lowest marker found.
    int z = std::max({r, h, c, s});
    for (int i = count; i > z; --i) {
        if (BeginsNoCase(text[std::size_t(i - 1)], kClosing)) {
            z = i;
            break;
        }
    }
    const std::array<bool, 5> found = {r != 0, h != 0, c != 0, s != 0, true};
    if (h == 0)
        h = z - 1;
    if (c == 0)
        c = z - 1;
    if (s == 0)
        s = z - 1;
    static_assert(dmRemarks == 0 && dmScorer == 3);
    const std::array<int, 5> marks = {r, h, c, s, z};
    // The section lies between marks[memo] and the next mark, and its third value is true only
    // when both bounding lines were really found.
    const TMemoSection section{marks[memo], marks[memo + 1], found[memo] && found[memo + 1]};
    // A missing remarks heading gives after 0, and bounds out of order give no section.
    if (section.after < 1 || section.before <= section.after)
        return std::nullopt;
    return section;
}

TTextLines ReadMemo(const TTextLines &text, const TMemoSection &section)
{
    const int count = int(text.size());
    int first = section.after + 1;
    // Clamped so that a before past the end, as with the notice remarks, reads up to the last
    // line.
    int last = std::min(section.before - 1, count);
    while (first <= last && IsEmptyLine(text[std::size_t(first - 1)]))
        ++first;
    while (last >= first && IsEmptyLine(text[std::size_t(last - 1)]))
        --last;
    if (first > last)
        return {};
    // The 1-based lines first..last map to the 0-based range [first-1, last).
    return TTextLines(text.begin() + (first - 1), text.begin() + last);
}

void WriteMemo(TTextLines &text, const TMemoSection &section, TTextLines memo)
{
    const auto firstFull = std::find_if_not(memo.begin(), memo.end(), IsEmptyLine);
    memo.erase(memo.begin(), firstFull);
    while (!memo.empty() && IsEmptyLine(memo.back()))
        memo.pop_back();
    // One blank line separates the memo from each bounding line, so an empty memo leaves just two
    // blank lines.
    memo.insert(memo.begin(), std::string());
    memo.emplace_back();
    const int count = int(text.size());
    const int first = std::clamp(section.after, 0, count);         // lines kept before the section
    const int last = std::clamp(section.before - 1, first, count); // last line replaced
    text.erase(text.begin() + first, text.begin() + last);
    text.insert(text.begin() + first, memo.begin(), memo.end());
}

namespace {

bool IsPageBreakMark(std::string_view line)
{
    // find_first_not_of gives npos on an all-hyphen line, which passes as well.
    return line.size() >= kPageBreakHyphens && line.find_first_not_of('-') >= kPageBreakHyphens;
}

} // namespace

bool DefuseMarkerLines(TTextLines &memo)
{
    bool changed = false;
    for (std::string &line : memo) {
        // The checks run in this order and the first match wins, so a line is altered once. A
        // leading blank stops BeginsNoCase from matching, so NoticeStart's search passes over the
        // line.
        if (BeginsNoCase(line, kNoticeStart) || IsPageBreakMark(line)) {
            line.insert(line.begin(), ' ');
            changed = true;
            continue;
        }
        // The homologation file's own lines: a section header and an element's kind line.
        if (IsSectionHeader(line)) {
            line.insert(line.begin(), ' ');
            changed = true;
            continue;
        }
        // Kind lines get the no-break byte, which the file reader's trimming keeps, as noted at
        // kNoBreakSpace.
        if (IsKindLine(line)) {
            line = std::string(kNoBreakSpace) + line;
            changed = true;
            continue;
        }
        const std::string_view trimmed = Trimmed(line);
        for (const std::string_view marker : kOfficialMarkers) {
            if (EqualsNoCase(trimmed, marker)) {
                // The offset of trimmed within line, plus its size minus one, is the colon's
                // index. For example, "  Scorer:" gives 2+7-1=8 and becomes "  Scorer :", which is
                // no longer a whole-line marker.
                const std::size_t colon =
                    std::size_t(trimmed.data() - line.data()) + trimmed.size() - 1;
                line.insert(colon, 1, ' ');
                changed = true;
                break;
            }
        }
    }
    return changed;
}

TTextLines ShownMemoLines(TTextLines stored)
{
    for (std::string &line : stored) {
        // rest skips the first byte, the blank or no-break byte that DefuseMarkerLines added; an
        // empty line gives an empty rest.
        const std::string_view rest = std::string_view(line).substr(line.empty() ? 0 : 1);
        if (BeginsNoCase(line, " ")
            && (BeginsNoCase(rest, kNoticeStart) || IsPageBreakMark(rest)
                || IsSectionHeader(rest))) {
            line.erase(0, 1);
            continue;
        }
        if (BeginsNoCase(line, kNoBreakSpace) && IsKindLine(rest)) {
            line.erase(0, kNoBreakSpace.size());
            continue;
        }
        // "Scorer :" is "Scorer:" protected by a blank before its colon.
        const std::string_view trimmed = Trimmed(line);
        for (const std::string_view marker : kOfficialMarkers) {
            const std::string_view word = marker.substr(0, marker.size() - 1);
            // This matches exactly the word, one blank and the colon, so "Scorer :" has 8
            // characters against 7 in "Scorer:". The blank at the trimmed offset plus the word's
            // length is removed.
            if (trimmed.size() == marker.size() + 1 && BeginsNoCase(trimmed, word)
                && trimmed.substr(word.size()) == " :") {
                line.erase(std::size_t(trimmed.data() - line.data()) + word.size(), 1);
                break;
            }
        }
    }
    return stored;
}

// Returns the 0-based index of the first line beginning with the notice start past the form's
// memos, or the line count if there is none.
std::size_t NoticeStart(const TTextLines &elementLines)
{
    const auto noticeFrom = [&](std::size_t first) {
        for (std::size_t i = first; i < elementLines.size(); ++i)
            if (BeginsNoCase(elementLines[i], kNoticeStart))
                return i;
        return elementLines.size();
    };
    // Without an end-of-form line the whole element is searched.
    const int end = FindWholeLine(elementLines, kEndOfForm);
    if (end == 0)
        return noticeFrom(0);
    int last = FindLineBeginning(elementLines, kRemarksHeading, end + 1);
    for (const std::string_view marker : kOfficialMarkers)
        last = std::max(last, FindWholeLine(elementLines, marker, end + 1));
    if (last == 0)
        return noticeFrom(std::size_t(end));
    // Lines are 1-based here: the search for the closing line starts after the last marker.
    const int closing = FindLineBeginning(elementLines, kClosing, last + 1);
    // As with end, closing or last used as a 0-based index starts the search on the following
    // line.
    return noticeFrom(std::size_t(closing != 0 ? closing : last));
}

} // namespace zandavo
