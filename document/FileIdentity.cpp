/*
 * Records a file's place, size, modification time and content hash, and later tells whether the
 * file on disk still matches that record. It reads the bytes only when the cheaper metadata no
 * longer agrees.
 */
#include "FileIdentity.h"

#include "FileBytes.h"

#ifndef _WIN32
#include <sys/stat.h>
#else
#include <chrono>
#include <filesystem>
#endif

namespace zandavo {

std::uint64_t HashBytes(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        // Each byte is taken as unsigned before the XOR, so bytes above 127 are not sign-extended,
        // and the multiply follows the XOR.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::optional<TFileIdentity> StatFile(const std::string &fileName)
{
    if (fileName.empty())
        return std::nullopt;
#ifndef _WIN32
    struct stat info {};
    // stat rather than lstat, so a link is followed to its target.
    if (::stat(PathFromUtf8(fileName).c_str(), &info) != 0)
        return std::nullopt;
    TFileIdentity identity;
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    identity.size = static_cast<std::uint64_t>(info.st_size);
    // Seconds and nanoseconds become one count: 5 s and 7 ns give 5000000007.
    identity.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000
                          + static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return identity;
#else
    // No inode here: size and time tell a change, the hash confirms it.
    std::error_code ec;
    const std::filesystem::path path = PathFromUtf8(fileName);
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    // Device and inode stay zero here, so SameStat compares only size and time.
    TFileIdentity identity;
    identity.size = size;
    identity.modifiedNs = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
    return identity;
#endif
}

TDiskChange DiskChangeOf(const std::string &fileName, TFileIdentity &known)
{
    std::optional<TFileIdentity> now = StatFile(fileName);
    if (!now)
        return TDiskChange::dcRemoved;
    if (now->SameStat(known))
        return TDiskChange::dcNone;
    // A different size is a change for certain, so no bytes are read.
    if (now->size != known.size)
        return TDiskChange::dcChanged;
    try {
        now->hash = HashBytes(ReadFileBytes(fileName));
    } catch (const std::exception &) {
        // A read that fails counts as a change rather than passing the error on.
        return TDiskChange::dcChanged;
    }
    if (now->hash != known.hash)
        return TDiskChange::dcChanged;
    // The new place and time are kept with the confirmed hash, so the next check is settled by
    // SameStat without a read.
    known = *now;
    return TDiskChange::dcNone;
}

} // namespace zandavo
