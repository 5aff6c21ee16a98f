#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zandavo {

// What a file was when the document read or wrote it: where it lives (device, inode), its size and
// modification time, and a hash of its bytes. A later look tells whether another program (or
// another window) changed it since.
struct TFileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // nanoseconds since the epoch
    std::uint64_t hash = 0;      // of the bytes, see HashBytes

    bool operator==(const TFileIdentity &) const = default;
    // Same place, size and time: the bytes are taken to be the same without reading them.
    bool SameStat(const TFileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modifiedNs == other.modifiedNs;
    }
};

// A 64-bit FNV-1a hash: enough to tell a changed file from an unchanged one.
std::uint64_t HashBytes(std::string_view bytes);

// The file's place, size and time (hash 0), following links; nothing when it does not exist or
// cannot be examined.
std::optional<TFileIdentity> StatFile(const std::string &fileName);

enum class TDiskChange : std::uint8_t { dcNone, dcChanged, dcRemoved };

// Compares the file on disk with what was known of it. Only when its place, size or time differ
// are its bytes read: a file rewritten with the same bytes (touched, or saved unchanged by another
// program) is not a change, and `known` then takes the new place and time.
TDiskChange DiskChangeOf(const std::string &fileName, TFileIdentity &known);

} // namespace zandavo
