#include "AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "FileBytes.h"
#include "FileError.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zandavo {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
int OpenNew(const fs::path &path)
{
    int fd = -1;
    _wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYRW,
              _S_IREAD | _S_IWRITE);
    return fd;
}
long WriteSome(int fd, const char *data, std::size_t size)
{
    const unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return _write(fd, data, chunk);
}
int OpenExisting(const fs::path &path)
{
    int fd = -1;
    _wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE);
    return fd;
}
int Truncate(int fd, std::size_t size) { return _chsize_s(fd, static_cast<__int64>(size)); }
int SyncFile(int fd) { return _commit(fd); }
int CloseFile(int fd) { return _close(fd); }
void SetMode(int, fs::perms) {}
bool CanWrite(const fs::path &) { return true; }
void SyncFolder(const fs::path &) {}
std::size_t NameLimit(const fs::path &) { return 255; }
// Owner, group and hard links are not the file's identity here.
bool KeepOwner(int, const fs::path &) { return true; }
std::uintmax_t LinkCount(const fs::path &) { return 1; }
void UserOnlyFolder(const fs::path &) {}
#else
int OpenNew(const fs::path &path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long WriteSome(int fd, const char *data, std::size_t size) { return ::write(fd, data, size); }
int OpenExisting(const fs::path &path) { return ::open(path.c_str(), O_WRONLY | O_CLOEXEC); }
int Truncate(int fd, std::size_t size) { return ::ftruncate(fd, static_cast<off_t>(size)); }
int SyncFile(int fd) { return ::fsync(fd); }
int CloseFile(int fd) { return ::close(fd); }
std::size_t NameLimit(const fs::path &folder)
{
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}
// Gives the new file the old one's owner and group; false when the user may not.
bool KeepOwner(int fd, const fs::path &original)
{
    struct stat info {};
    if (::stat(original.c_str(), &info) != 0)
        return true;
    if (info.st_uid == ::geteuid() && info.st_gid == ::getegid())
        return true;
    return ::fchown(fd, info.st_uid, info.st_gid) == 0;
}
std::uintmax_t LinkCount(const fs::path &path)
{
    std::error_code ec;
    const std::uintmax_t count = fs::hard_link_count(path, ec);
    return ec ? 1 : count;
}
void UserOnlyFolder(const fs::path &folder) { (void)::chmod(folder.c_str(), 0700); }
void SetMode(int fd, fs::perms perms)
{
    // The file is ours, so this only fails on exotic file systems, where the default mode stays.
    (void)::fchmod(fd, static_cast<mode_t>(perms & fs::perms::mask));
}
bool CanWrite(const fs::path &path) { return ::access(path.c_str(), W_OK) == 0; }
void SyncFolder(const fs::path &folder)
{
    // Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}
#endif

bool IsReadOnly(const fs::path &path, const fs::file_status &status)
{
    constexpr fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The mode bits count even for a user the system would let through, so that a file marked
    // read-only is never replaced behind its owner's back.
    return (status.permissions() & anyWrite) == fs::perms::none || !CanWrite(path);
}

constexpr std::size_t kTempSuffixLength = 13; // ".tmp-" and eight hex digits
// A temporary file older than this was left by a save that never ended.
constexpr auto kLeftoverAge = std::chrono::seconds(10);

bool IsHexDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// "." + the file's name + ".tmp-XXXXXXXX", the name cut so that the whole stays within the file
// system's limit.
std::string TempStem(const fs::path &target, std::size_t nameLimit)
{
    std::string stem(1, '.');
    stem += target.filename().string();
    if (stem.size() + kTempSuffixLength > nameLimit)
        stem.resize(nameLimit > kTempSuffixLength ? nameLimit - kTempSuffixLength : 1);
    return stem;
}

void RemoveLeftovers(const fs::path &folder, const std::string &stem)
{
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != stem.size() + kTempSuffixLength || name.compare(0, stem.size(), stem)
            || name.compare(stem.size(), 5, ".tmp-")
            || !IsHexDigits(std::string_view(name).substr(stem.size() + 5)))
            continue;
        std::error_code timeError;
        const auto written = fs::last_write_time(it->path(), timeError);
        if (!timeError && now - written > kLeftoverAge && it->is_regular_file(timeError))
            fs::remove(it->path(), timeError);
    }
}

std::string TempSuffix()
{
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    const unsigned value = seed ^ (counter.fetch_add(1) * 2654435761u);
    static const char digits[] = "0123456789abcdef";
    std::string suffix = ".tmp-";
    for (int shift = 28; shift >= 0; shift -= 4)
        suffix += digits[(value >> shift) & 0xF];
    return suffix;
}

// The temporary file: closed and removed unless it was renamed over the target.
struct TTempFile {
    fs::path path;
    int fd = -1;
    bool renamed = false;

    ~TTempFile()
    {
        if (fd >= 0)
            CloseFile(fd);
        if (!renamed && !path.empty()) {
            std::error_code ec;
            fs::remove(path, ec);
        }
    }
};

} // namespace

void TAtomicFileWriter::WriteFile(const std::string &fileName, std::string_view bytes) const
{
    const auto fail = [&](TTextKey why, std::vector<TTextArg> more = {}) {
        std::vector<TTextArg> args{fileName};
        args.insert(args.end(), more.begin(), more.end());
        return TFileError(fileName, TText{why, std::move(args)});
    };
    // The system's reason, in its words.
    const auto failed = [&](const std::string &reason) {
        return fail(TTextKey::FileSaveFailed, {reason});
    };
    if (fileName.empty())
        throw fail(TTextKey::FileSaveNoName);

    fs::path target = PathFromUtf8(fileName);
    std::error_code ec;
    // Saving through a symbolic link replaces the file it points to, not the link; a link to
    // nothing is no place to save to.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path real = fs::canonical(target, ec);
        if (ec)
            throw fail(TTextKey::FileSaveDanglingLink,
                       {Utf8FromPath(fs::read_symlink(target, ec))});
        target = real;
    }
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    const fs::file_status folderStatus = fs::status(folder, ec);
    if (!fs::exists(folderStatus))
        throw fail(TTextKey::FileSaveNoFolder, {Utf8FromPath(folder)});
    if (!fs::is_directory(folderStatus))
        throw fail(TTextKey::FileSaveNotFolder, {Utf8FromPath(folder)});

    const fs::file_status targetStatus = fs::status(target, ec);
    const bool exists = fs::exists(targetStatus);
    if (exists && fs::is_directory(targetStatus))
        throw fail(TTextKey::FileSaveIsFolder);
    if (exists && !fs::is_regular_file(targetStatus))
        throw fail(TTextKey::FileSaveNotRegular);
    if (exists && IsReadOnly(target, targetStatus))
        throw fail(TTextKey::FileSaveReadOnly);

    const bool mayWriteInPlace = exists && !backupFolder_.empty();
    // A new file would leave the other names of the file with the old bytes.
    if (mayWriteInPlace && LinkCount(target) > 1)
        return WriteInPlace(fileName, Utf8FromPath(target), bytes);

    const std::string stem = TempStem(target, NameLimit(folder));
    RemoveLeftovers(folder, stem);
    TTempFile temp;
    for (int attempt = 0; attempt < 100 && temp.fd < 0; ++attempt) {
        temp.path = folder / fs::path(stem + TempSuffix());
        errno = 0;
        temp.fd = OpenNew(temp.path);
        if (temp.fd < 0 && errno != EEXIST)
            break;
    }
    if (temp.fd < 0) {
        const int error = errno;
        temp.path.clear(); // not ours: never remove it
        // A folder the user may not write to still lets a writable file be written.
        if (mayWriteInPlace && (error == EACCES || error == EPERM))
            return WriteInPlace(fileName, Utf8FromPath(target), bytes);
        throw fail(TTextKey::FileSaveNoTemporary, {Utf8FromPath(folder), ErrorText(error)});
    }
    if (exists) {
        if (!KeepOwner(temp.fd, target) && mayWriteInPlace) {
            CloseFile(std::exchange(temp.fd, -1));
            fs::remove(temp.path, ec);
            temp.path.clear();
            return WriteInPlace(fileName, Utf8FromPath(target), bytes);
        }
        SetMode(temp.fd, targetStatus.permissions());
    }

    const auto step = [&](TStep at) {
        if (!hook_)
            return;
        try {
            hook_(at);
        } catch (const std::exception &e) {
            throw failed(e.what());
        }
    };
    step(asTempCreated);

    const char *data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const long written = WriteSome(temp.fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw failed(ErrorText(errno));
        }
        if (written == 0)
            throw fail(TTextKey::FileSaveDiskFull);
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    step(asWritten);

    if (SyncFile(temp.fd) != 0)
        throw failed(ErrorText(errno));
    step(asSynced);

    const int fd = temp.fd;
    temp.fd = -1;
    if (CloseFile(fd) != 0)
        throw failed(ErrorText(errno));

    fs::rename(temp.path, target, ec);
    if (ec)
        throw failed(ec.message());
    temp.renamed = true;
    SyncFolder(folder);
}

void TAtomicFileWriter::WriteInPlace(const std::string &fileName, const std::string &target,
                                     std::string_view bytes) const
{
    const auto failed = [&](const std::string &reason) {
        return TFileError(fileName, TText{TTextKey::FileSaveFailed, {fileName, reason}});
    };
    const auto step = [&](TStep at, const auto &wrap) {
        if (!hook_)
            return;
        try {
            hook_(at);
        } catch (const std::exception &e) {
            throw wrap(e.what());
        }
    };
    // The bytes as they are, kept where the user alone may read them until the file is written.
    const std::string original = ReadFileBytes(target);
    const fs::path backupFolder = PathFromUtf8(backupFolder_);
    std::error_code ec;
    fs::create_directories(backupFolder, ec);
    UserOnlyFolder(backupFolder);
    TTempFile backup;
    for (int attempt = 0; attempt < 100 && backup.fd < 0; ++attempt) {
        backup.path = backupFolder
                      / fs::path(PathFromUtf8(target).filename().string() + TempSuffix() + ".bak");
        errno = 0;
        backup.fd = OpenNew(backup.path);
        if (backup.fd < 0 && errno != EEXIST)
            break;
    }
    if (backup.fd < 0) {
        const int error = errno;
        backup.path.clear();
        throw failed(ErrorText(error));
    }
    SetMode(backup.fd, fs::perms::owner_read | fs::perms::owner_write);
    for (std::size_t done = 0; done < original.size();) {
        const long written = WriteSome(backup.fd, original.data() + done, original.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw failed(written < 0 ? ErrorText(errno) : ErrorText(ENOSPC));
        done += static_cast<std::size_t>(written);
    }
    if (SyncFile(backup.fd) != 0)
        throw failed(ErrorText(errno));
    step(asTempCreated, failed);

    // From here on a failure leaves the backup for the user.
    const std::string kept = Utf8FromPath(backup.path);
    const auto lost = [&](const std::string &reason) {
        backup.renamed = true;
        return TFileError(fileName, TText{TTextKey::FileSaveBackupKept, {fileName, reason, kept}});
    };
    const int fd = OpenExisting(PathFromUtf8(target));
    if (fd < 0)
        throw failed(ErrorText(errno));
    TTempFile file; // closes the target; never removes it (no path)
    file.fd = fd;
    for (std::size_t done = 0; done < bytes.size();) {
        const long written = WriteSome(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw lost(written < 0 ? ErrorText(errno) : ErrorText(ENOSPC));
        done += static_cast<std::size_t>(written);
    }
    step(asWritten, lost);
    if (Truncate(fd, bytes.size()) != 0 || SyncFile(fd) != 0)
        throw lost(ErrorText(errno));
    step(asSynced, lost);
    file.fd = -1;
    if (CloseFile(fd) != 0)
        throw lost(ErrorText(errno));
}

} // namespace zandavo
