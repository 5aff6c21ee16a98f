#include "DamagedCopy.h"

#include <filesystem>
#include <system_error>

#include "FileBytes.h"
#include "FileError.h"

namespace zandavo {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path &path)
{
    std::error_code ec;
    // A name whose existence cannot be checked counts as taken.
    return fs::exists(path, ec) || ec;
}

} // namespace

std::string DamagedCopyName(const std::string &fileName)
{
    const fs::path path = PathFromUtf8(fileName);
    const fs::path folder = path.parent_path();
    const std::u8string stem = path.stem().u8string();
    // A folder that cannot be looked into would make every name look taken: the search ends.
    constexpr int kMostCopies = 999;
    for (int number = 1; number <= kMostCopies; ++number) {
        std::u8string name = stem + u8".damaged";
        if (number > 1) {
            // Appended piece by piece: " " + text makes GCC 12 warn falsely (-Wrestrict).
            const std::string digits = std::to_string(number);
            name += u8' ';
            name.append(digits.begin(), digits.end());
        }
        const fs::path candidate = folder / (name + u8".hom");
        if (!Exists(candidate))
            return Utf8FromPath(candidate);
    }
    throw TFileError(fileName, TText{TTextKey::FileNoFreeCopyName, {fileName}});
}

std::string KeepDamagedCopy(const std::string &fileName, const TFileWriter &writer)
{
    std::error_code ec;
    if (!fs::exists(PathFromUtf8(fileName), ec) && !ec)
        return {};
    const std::string bytes = ReadFileBytes(fileName);
    const std::string copy = DamagedCopyName(fileName);
    writer.WriteFile(copy, bytes);
    return copy;
}

} // namespace zandavo
