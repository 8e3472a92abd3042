#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/paths.h"

namespace platform {
namespace {

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd; }
    // Closes now; false when the close reports an error (a write that did not land).
    bool Close() {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }

private:
    int fd;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside `path`, created exclusively: an existing name (a link left there
// to redirect the write, or a stale file of an earlier run) is never opened.
int CreateFreshFile(const std::string& path, std::string& created) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".new%08x", static_cast<unsigned>(random()));
        created = path + suffix;
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes a rename inside the folder of `path` durable.
void SyncFolder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view gamePath, std::size_t maxBytes) {
    // Without blocking, so that a pipe put in a file's place does not wait for a writer.
    Descriptor file(::open(ResolvePath(gamePath).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return std::nullopt;

    // The file may grow while it is read: a byte more than allowed is enough to refuse it.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t have = 0;
    while (true) {
        if (have == bytes.size()) {
            if (have > maxBytes) return std::nullopt;
            bytes.resize(std::min(maxBytes + 1, have * 2));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > maxBytes) return std::nullopt;
    bytes.resize(have);
    return bytes;
}

bool ReplaceFile(std::string_view gamePath, std::span<const std::uint8_t> bytes) {
    const std::string path = ResolvePath(gamePath);
    std::string temp;
    Descriptor out(CreateFreshFile(path, temp));
    if (out.get() < 0) return false;
    bool ok = WriteAll(out.get(), bytes) && ::fsync(out.get()) == 0;
    ok = out.Close() && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (ok) SyncFolder(path);
    else ::unlink(temp.c_str());
    ForgetDirectoryListings();
    return ok;
}

}  // namespace platform
