#pragma once

#include <functional>
#include <string>

#include "FileWriter.h"

namespace zandavo {

// Writes a file so that it is never lost: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the target in one step. On any failure the target
// is untouched and the temporary file removed. An existing file keeps its mode, owner and group; a
// read-only file is refused. A symbolic link is followed and stays a link; a link to nothing is
// refused. Temporary files of this file left by a crash are removed.
//
// Where a new file cannot take the old one's place without losing what the file is (a folder
// without write rights, hard links, an owner the user may not give), the file is written in place
// instead, once its bytes are kept in the backup folder, if one is given; without one the file is
// replaced as usual (and such a folder refuses the save).
class TAtomicFileWriter final : public TFileWriter
{
public:
    // Points reached during a write; a hook that throws there makes the write fail at that point.
    enum TStep { asTempCreated, asWritten, asSynced };
    using TStepHook = std::function<void(TStep step)>;

    TAtomicFileWriter() = default;
    explicit TAtomicFileWriter(TStepHook hook) : hook_(std::move(hook)) {}
    // backupFolder: UTF-8, created when needed (readable by the user only).
    explicit TAtomicFileWriter(std::string backupFolder, TStepHook hook = {})
        : hook_(std::move(hook)), backupFolder_(std::move(backupFolder))
    {}

    void WriteFile(const std::string &fileName, std::string_view bytes) const override;

private:
    void WriteInPlace(const std::string &fileName, const std::string &target,
                      std::string_view bytes) const;

    TStepHook hook_;
    std::string backupFolder_;
};

} // namespace zandavo
