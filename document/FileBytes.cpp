#include "FileBytes.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "FileError.h"

namespace zandavo {

std::filesystem::path PathFromUtf8(const std::string &fileName)
{
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t *>(fileName.data()), fileName.size()));
}

std::string ErrorText(int errorNumber)
{
    return std::generic_category().message(errorNumber);
}

std::string ReadFileBytes(const std::string &fileName)
{
    const auto fail = [&](const std::string &why) {
        return TFileError(fileName, "Cannot open file \"" + fileName + "\": " + why);
    };
    const std::filesystem::path path = PathFromUtf8(fileName);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status))
        throw fail("it is a folder");
    // A pipe would wait for a writer for ever, a device could deliver bytes without end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw fail("it is not a regular file");

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw fail(errno != 0 ? ErrorText(errno) : "it cannot be opened");

    std::string bytes;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad())
            throw fail("read error");
    }
    // Whatever the size did not announce (a growing or special file) is read as well.
    if (in.good()) {
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            throw fail("read error");
    }
    return bytes;
}

} // namespace zandavo
