/*
 * Parses semicolon-separated site lists into TSiteCode records and merges the lists of several
 * data folders. SplitFields splits one line, honouring double quotes at a field's start;
 * ReadSiteCodes trims each field, pads or drops fields to five, cuts each to its size from
 * kFieldSizes and sorts by code with CodeLess. ReadMergedSiteCodes reads each folder's list in
 * folder order through ReadSiteCodes, keeps a code seen in an earlier folder from being added
 * again, and sorts the merged result the same way.
 */
#include "SiteCodes.h"

#include <algorithm>
#include <array>

#include <filesystem>
#include <set>
#include <system_error>

#include "AsciiText.h"
#include "FileBytes.h"
#include "LineText.h"
#include "NumberText.h"

namespace zandavo {

namespace {

// Cut sizes of code, name, city, state and country, in the field order of TSiteCode.
constexpr std::array<std::size_t, 5> kFieldSizes = {10, 120, 40, 24, 3};

// The fields of one line; quotes only count at the start of a field.
std::vector<std::string> SplitFields(std::string_view line)
{
    // Example: ` "Lake ""X""" ;Town;` gives `Lake "X" `, "Town" and a final empty field; a line
    // ending in ";" always adds an empty last field, and an empty line gives one empty field.
    std::vector<std::string> fields;
    std::size_t i = 0;
    for (;;) {
        std::string field;
        // Spaces before a field are skipped so that a quote after them still opens a quoted field.
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            // Anything between the closing quote and the separator belongs to the field.
            while (i < line.size() && line[i] != ';')
                field += line[i++];
        } else {
            while (i < line.size() && line[i] != ';')
                field += line[i++];
        }
        fields.push_back(std::move(field));
        if (i >= line.size())
            break;
        ++i; // the separator
    }
    return fields;
}

} // namespace

std::string TSiteCode::Venue() const
{
    std::string venue;
    for (const std::string *part : {&name, &city, &state}) {
        const std::string_view t = Trimmed(*part);
        if (t.empty())
            continue;
        if (!venue.empty())
            venue += ", ";
        venue += t;
    }
    return venue;
}

namespace {

// By code, letter case ignored.
bool CodeLess(const TSiteCode &a, const TSiteCode &b)
{
    return UpperAscii(a.code) < UpperAscii(b.code);
}

} // namespace

std::vector<TSiteCode> ReadSiteCodes(std::string_view bytes)
{
    std::vector<TSiteCode> sites;
    ForEachLine(DecodeText(bytes).text, [&](std::string_view line) {
        std::vector<std::string> fields = SplitFields(line);
        // Missing fields are padded with empty ones and fields past the fifth are dropped.
        fields.resize(kFieldSizes.size());
        for (std::size_t f = 0; f < kFieldSizes.size(); ++f) {
            // Trimming comes before the cut, so the size limit applies to the trimmed text.
            fields[f] = std::string(Trimmed(fields[f]));
            if (fields[f].size() > kFieldSizes[f])
                fields[f].resize(kFieldSizes[f]);
        }
        if (fields[0].empty())
            return;
        sites.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    });
    // stable_sort keeps file order among codes that differ only in letter case.
    std::stable_sort(sites.begin(), sites.end(), CodeLess);
    return sites;
}

std::vector<TSiteCode> ReadMergedSiteCodes(const TDataFolders &data, std::string_view relativePath)
{
    std::vector<TSiteCode> merged;
    std::set<std::string> codes; // upper case
    bool found = false;
    for (const std::string &folder : data.Folders()) {
        // A TDataFolders of this one folder looks for the file in that folder only.
        const std::string path = TDataFolders({folder}).Find(relativePath);
        std::error_code error;
        // The error_code overload makes a missing or unreadable path skip the folder instead of
        // throwing.
        if (!std::filesystem::is_regular_file(PathFromUtf8(path), error))
            continue;
        std::vector<TSiteCode> sites = ReadSiteCodes(ReadFileBytes(path));
        std::vector<std::string> added;
        for (TSiteCode &site : sites) {
            std::string code = UpperAscii(site.code);
            // The first list found is taken whole, its own repeated codes included; later lists
            // add only codes absent from all earlier lists. Example: first list "ab1", second
            // "AB1" and "CD2": only CD2 is added.
            if (found && codes.count(code))
                continue;
            added.push_back(std::move(code));
            merged.push_back(std::move(site));
        }
        // Codes are entered only after the whole list, so a code repeated within a later list is
        // kept twice when earlier lists lack it.
        codes.insert(added.begin(), added.end());
        found = true;
    }
    if (!found)
        ReadFileBytes(data.Find(relativePath)); // throws, naming where the list should be
    // stable_sort keeps an earlier folder's entry ahead of a later one with the same code in
    // another case.
    std::stable_sort(merged.begin(), merged.end(), CodeLess);
    return merged;
}

} // namespace zandavo
