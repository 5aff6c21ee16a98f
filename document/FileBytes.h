#pragma once

#include <filesystem>
#include <string>

namespace zandavo {

// File names travel as UTF-8 strings; this makes the platform's path of one.
std::filesystem::path PathFromUtf8(const std::string &fileName);
std::string Utf8FromPath(const std::filesystem::path &path);

// The whole content of a file, in one read. Throws TFileError naming the file when it cannot be
// read, or when it is a folder, a pipe or a device rather than a regular file.
std::string ReadFileBytes(const std::string &fileName);

// The reason of a failed system call, as text.
std::string ErrorText(int errorNumber);

} // namespace zandavo
