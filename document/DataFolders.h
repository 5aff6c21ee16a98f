#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandavo {

// The data folders the program reads, the user's own first, then the shipped ones. A data file is
// looked up file by file, so one file the user keeps hides only the shipped file of that name.
class TDataFolders
{
public:
    TDataFolders() = default;
    // The folders in the order they are asked; each gets a trailing "/".
    explicit TDataFolders(std::vector<std::string> folders);

    const std::vector<std::string> &Folders() const { return folders_; }
    bool Empty() const { return folders_.empty(); }

    // The file at a relative path ("Classic/Homo2026.txt", "/"-separated) in the first folder that
    // holds it, every name matched ignoring letter case (data files are often authored on
    // Windows). When none holds it: the path as given in the last folder, where the shipped file
    // should be, so that the message of a failed read names it.
    std::string Find(std::string_view relativePath) const;

    struct TEntry {
        std::string name; // as the folder spells it
        std::string path;
    };
    // The files of a relative folder ("Theodolites") merged across the folders, one per name
    // (letter case ignored), the earlier folder winning; sorted by name, letter case ignored.
    std::vector<TEntry> List(std::string_view relativeFolder) const;

private:
    std::vector<std::string> folders_;
};

} // namespace zandavo
