#pragma once

#include <string>
#include <string_view>

namespace zandavo {

// Replaces a file's content. Throws TFileError naming the file when that fails; the file must then
// be left as it was.
class TFileWriter
{
public:
    virtual ~TFileWriter() = default;
    virtual void WriteFile(const std::string &fileName, std::string_view bytes) const = 0;
};

} // namespace zandavo
