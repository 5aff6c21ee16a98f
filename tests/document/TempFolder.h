#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace zandavo::test {

// A folder of one test's own under the system's temporary folder, removed with all it holds
// (its owner's rights given back first, for tests that take them away).
class TTempFolder
{
public:
    explicit TTempFolder(const std::string &prefix)
        : m_path(std::filesystem::temp_directory_path()
                 / (prefix + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~TTempFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TTempFolder(const TTempFolder &) = delete;
    TTempFolder &operator=(const TTempFolder &) = delete;

    const std::filesystem::path &Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace zandavo::test
