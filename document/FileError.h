#pragma once

#include <stdexcept>
#include <string>

namespace zandavo {

// A file could not be read or written. The message names the file and says why, ready to be shown.
class TFileError : public std::runtime_error
{
public:
    TFileError(std::string fileName, const std::string &message)
        : std::runtime_error(message), fileName_(std::move(fileName))
    {}

    const std::string &FileName() const { return fileName_; }

private:
    std::string fileName_;
};

} // namespace zandavo
