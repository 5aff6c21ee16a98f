#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DataFolders.h"

// The list of homologated sites offered by the dossier's site code field.

namespace zandavo {

struct TSiteCode {
    std::string code; // at most 10 characters
    std::string name;
    std::string city;
    std::string state;
    std::string country;
    // Name, city and state, each trimmed, the non-empty ones joined with ", ".
    std::string Venue() const;
};

// One site a line: code; name; city; state; country code, separated by ";", text fields
// optionally in double quotes (a doubled quote inside stands for one). Lines without a code are
// skipped; longer fields are cut to their sizes. Sorted by code, letter case ignored.
std::vector<TSiteCode> ReadSiteCodes(std::string_view bytes);

// The site lists at the relative path of every data folder that has one, merged: the first
// folder's list whole, then the sites of later ones whose code (letter case ignored) it lacks, so
// the user's own entries win. Throws TFileError naming the file when no folder has the list.
std::vector<TSiteCode> ReadMergedSiteCodes(const TDataFolders &data, std::string_view relativePath);

} // namespace zandavo
