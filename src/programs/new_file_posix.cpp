// Writing a file that must not exist yet on POSIX: O_EXCL and O_NOFOLLOW, then fsync.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "programs/new_file.h"

namespace programs {
namespace {

constexpr mode_t new_file_mode = 0666;  // less the umask, as any program's new file
constexpr mode_t permission_bits = 07777;

std::string reason(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

bool write_new_file(const std::filesystem::path& path, std::string_view text, const std::filesystem::path& like_file,
                    std::string& error) {
    // O_EXCL refuses any name that is there, a symbolic link included; O_NOFOLLOW says so twice.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, new_file_mode);
    if (fd < 0) {
        error = reason("cannot create " + path.string());
        return false;
    }
    struct stat like {};
    if (::stat(like_file.c_str(), &like) == 0 && S_ISREG(like.st_mode)) {
        ::fchmod(fd, like.st_mode & permission_bits);  // a file kept private stays private; failing leaves 0666
    }
    bool written = true;
    while (written && !text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) text.remove_prefix(static_cast<std::size_t>(count));
    }
    if (!written) error = reason("cannot write " + path.string());
    if (written && ::fsync(fd) != 0) {
        written = false;
        error = reason("cannot write " + path.string() + " to disk");
    }
    if (::close(fd) != 0 && written) {
        written = false;
        error = reason("cannot write " + path.string());
    }
    if (!written) ::unlink(path.c_str());
    return written;
}

}  // namespace programs
