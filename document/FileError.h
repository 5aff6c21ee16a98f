#pragma once

#include <stdexcept>
#include <string>

#include "UserText.h"

namespace zandavo {

// A file could not be read or written. The message names the file and says why: as a key with
// its arguments (the file names in UTF-8, the system's reason as it gives it) for the desktop
// program to translate, and in English as what().
class TFileError : public std::runtime_error
{
public:
    TFileError(std::string fileName, TText text)
        : std::runtime_error(EnglishText(text)), fileName_(std::move(fileName)),
          text_(std::move(text))
    {}

    const std::string &FileName() const { return fileName_; }
    const TText &Text() const { return text_; }

private:
    std::string fileName_;
    TText text_;
};

} // namespace zandavo
