#pragma once

#include <string>

#include "AtomicFileWriter.h"

namespace zandavo {

// A file that was not read completely keeps its original bytes beside it before it is replaced.

// "<name>.damaged.hom" in the file's folder, <name> being the file's name without its extension;
// when that name is taken, "<name>.damaged 2.hom", "<name>.damaged 3.hom"...: an earlier copy is
// never replaced. Throws TFileError when no name is free.
std::string DamagedCopyName(const std::string &fileName);

// Copies the file's bytes as they are now to DamagedCopyName through the writer and returns the
// copy's name; an empty name when the file no longer exists (nothing to keep). Throws TFileError
// when the file cannot be read or the copy cannot be written; the file itself is left alone.
std::string KeepDamagedCopy(const std::string &fileName,
                            const TFileWriter &writer = TAtomicFileWriter());

} // namespace zandavo
