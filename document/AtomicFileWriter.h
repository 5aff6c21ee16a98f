#pragma once

#include <functional>

#include "FileWriter.h"

namespace zandavo {

// Writes a file so that it is never lost: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the target in one step. On any failure the target
// is untouched and the temporary file removed. An existing file keeps its permissions; a read-only
// file is refused.
class TAtomicFileWriter final : public TFileWriter
{
public:
    // Points reached during a write; a hook that throws there makes the write fail at that point.
    enum TStep { asTempCreated, asWritten, asSynced };
    using TStepHook = std::function<void(TStep step)>;

    TAtomicFileWriter() = default;
    explicit TAtomicFileWriter(TStepHook hook) : hook_(std::move(hook)) {}

    void WriteFile(const std::string &fileName, std::string_view bytes) const override;

private:
    TStepHook hook_;
};

} // namespace zandavo
