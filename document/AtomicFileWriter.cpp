#include "AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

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
int SyncFile(int fd) { return _commit(fd); }
int CloseFile(int fd) { return _close(fd); }
void SetMode(int, fs::perms) {}
bool CanWrite(const fs::path &) { return true; }
void SyncFolder(const fs::path &) {}
#else
int OpenNew(const fs::path &path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long WriteSome(int fd, const char *data, std::size_t size) { return ::write(fd, data, size); }
int SyncFile(int fd) { return ::fsync(fd); }
int CloseFile(int fd) { return ::close(fd); }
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
    // Saving through a symbolic link replaces the file it points to, not the link.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path real = fs::weakly_canonical(target, ec);
        if (!ec)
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

    TTempFile temp;
    for (int attempt = 0; attempt < 100 && temp.fd < 0; ++attempt) {
        fs::path tempName = ".";
        tempName += target.filename();
        tempName += TempSuffix();
        temp.path = folder / tempName;
        errno = 0;
        temp.fd = OpenNew(temp.path);
        if (temp.fd < 0 && errno != EEXIST)
            break;
    }
    if (temp.fd < 0) {
        const int error = errno;
        temp.path.clear(); // not ours: never remove it
        throw fail(TTextKey::FileSaveNoTemporary, {Utf8FromPath(folder), ErrorText(error)});
    }
    if (exists)
        SetMode(temp.fd, targetStatus.permissions());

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

} // namespace zandavo
