/*
 * Looks files up across an ordered list of folders, matching every path step without regard to
 * letter case. Resolve walks a relative path one step at a time through EntryOf, which tries the
 * exact spelling before scanning the folder. Find takes the first folder that resolves. List
 * merges the regular files of every folder that resolves, keyed by FolderKey.
 */
#include "DataFolders.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "AsciiText.h"
#include "FileBytes.h"

namespace zandavo {

namespace {

std::string FolderKey(std::string_view name)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), ToLowerAscii);
    return key;
}

std::string NameOf(const std::filesystem::path &path)
{
    const std::u8string utf8 = path.filename().u8string();
    return std::string(utf8.begin(), utf8.end());
}

// The entry of the folder spelled as the name, letter case ignored; the exact spelling first.
std::optional<std::string> EntryOf(const std::string &folder, std::string_view name)
{
    std::error_code error;
    const std::string exact = folder + std::string(name);
    // The exact spelling needs no directory scan. When it is missing, the scan returns the first
    // entry the iteration meets, so among entries that differ only in case, with none exact, the
    // choice follows directory order.
    if (std::filesystem::exists(PathFromUtf8(exact), error))
        return exact;
    for (std::filesystem::directory_iterator it(PathFromUtf8(folder), error), end;
         !error && it != end; it.increment(error)) {
        const std::string candidate = NameOf(it->path());
        if (EqualsNoCase(candidate, name))
            return folder + candidate;
    }
    return std::nullopt;
}

// The path below the folder, each step found ignoring letter case.
std::optional<std::string> Resolve(const std::string &folder, std::string_view relativePath)
{
    std::string at = folder;
    while (!relativePath.empty()) {
        const size_t slash = relativePath.find('/');
        const std::string_view step = relativePath.substr(0, slash);
        relativePath =
            slash == std::string_view::npos ? std::string_view() : relativePath.substr(slash + 1);
        // Leading, doubled and trailing slashes give empty steps, which are skipped; an empty path
        // resolves to the folder itself.
        if (step.empty())
            continue;
        const std::optional<std::string> entry = EntryOf(at, step);
        if (!entry)
            return std::nullopt;
        at = *entry;
        // For folder "/data/" and "Classic/Homo.txt", at becomes "/data/Classic/" and then the
        // matched file's path, with no slash after the last step.
        if (!relativePath.empty())
            at += '/';
    }
    return at;
}

} // namespace

TDataFolders::TDataFolders(std::vector<std::string> folders) : folders_(std::move(folders))
{
    for (std::string &folder : folders_) {
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
    }
    // Removes folders given as empty strings, which got no slash above, so every kept folder ends
    // in '/'.
    std::erase(folders_, std::string());
}

std::string TDataFolders::Find(std::string_view relativePath) const
{
    for (const std::string &folder : folders_) {
        if (std::optional<std::string> path = Resolve(folder, relativePath))
            return *path;
    }
    // When nothing resolves, the path is appended as given, not case-matched; with no folders at
    // all it is returned bare.
    return (folders_.empty() ? std::string() : folders_.back()) + std::string(relativePath);
}

std::vector<TDataFolders::TEntry> TDataFolders::List(std::string_view relativeFolder) const
{
    std::map<std::string, TEntry> byKey;
    for (const std::string &folder : folders_) {
        const std::optional<std::string> at = Resolve(folder, relativeFolder);
        if (!at)
            continue;
        std::error_code error;
        for (std::filesystem::directory_iterator it(PathFromUtf8(*at), error), end;
             !error && it != end; it.increment(error)) {
            std::error_code typeError;
            if (!it->is_regular_file(typeError))
                continue;
            std::string name = NameOf(it->path());
            // try_emplace keeps the first entry for a key, so an earlier folder wins, and the map
            // orders the result by key.
            byKey.try_emplace(FolderKey(name), TEntry{name, Utf8FromPath(it->path())});
        }
    }
    std::vector<TEntry> entries;
    entries.reserve(byKey.size());
    for (auto &[key, entry] : byKey)
        entries.push_back(std::move(entry));
    return entries;
}

} // namespace zandavo
