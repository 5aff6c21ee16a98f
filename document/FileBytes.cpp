/*
 * Turns UTF-8 file names into platform paths and back, and reads a whole file into one byte
 * string, turning each failure into a TFileError whose text names the file.
 */
#include "FileBytes.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "FileError.h"

namespace zandavo {

std::filesystem::path PathFromUtf8(const std::string &fileName)
{
    // The bytes are reinterpreted as char8_t, so the path is built from UTF-8 whatever the
    // platform's narrow encoding is.
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t *>(fileName.data()), fileName.size()));
}

std::string Utf8FromPath(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string ErrorText(int errorNumber) { return std::generic_category().message(errorNumber); }

std::string ReadFileBytes(const std::string &fileName)
{
    // Every message gets the file name as its first argument, followed by any extra arguments such
    // as the system's reason.
    const auto fail = [&](TTextKey why, std::vector<TTextArg> more = {}) {
        std::vector<TTextArg> args{fileName};
        args.insert(args.end(), more.begin(), more.end());
        return TFileError(fileName, TText{why, std::move(args)});
    };
    const std::filesystem::path path = PathFromUtf8(fileName);
    std::error_code ec;
    // A failed status is not reported here: it leaves a status that is neither a folder nor
    // existing, so control reaches the open below, which reports the failure.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status))
        throw fail(TTextKey::FileOpenIsFolder);
    // A pipe would wait for a writer for ever, a device could deliver bytes without end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw fail(TTextKey::FileOpenNotRegular);

    // Cleared so that a non-zero errno after a failed open comes from that open; without one, the
    // message carries no system reason.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw errno != 0 ? fail(TTextKey::FileOpenFailed, {ErrorText(errno)})
                         : fail(TTextKey::FileOpenCannot);

    std::string bytes;
    // A known size lets the content arrive in one read; gcount trims the string when fewer bytes
    // came, so 100 announced and 80 read leaves 80 bytes.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad())
            throw fail(TTextKey::FileReadError);
    }
    // Whatever the size did not announce (a growing or special file) is read as well.
    if (in.good()) {
        // A short read leaves the stream at end of file and not good, so this runs only after the
        // announced size was read in full or when no size was known.
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            throw fail(TTextKey::FileReadError);
    }
    return bytes;
}

} // namespace zandavo
