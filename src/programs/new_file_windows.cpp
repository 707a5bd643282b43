// Writing a file that must not exist yet on Windows: _O_EXCL, then _commit.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "programs/new_file.h"

namespace programs {
namespace {

constexpr unsigned int largest_write_bytes = 1U << 20;

std::string reason(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

bool write_new_file(const std::filesystem::path& path, std::string_view text,
                    const std::filesystem::path& /*like_file*/, std::string& error) {
    // _O_EXCL refuses any name that is there, a symbolic link or a junction included.
    const int fd =
        ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        error = reason("cannot create " + path.string());
        return false;
    }
    bool written = true;
    while (written && !text.empty()) {
        const unsigned int size =
            text.size() < largest_write_bytes ? static_cast<unsigned int>(text.size()) : largest_write_bytes;
        const int count = ::_write(fd, text.data(), size);
        written = count > 0;
        if (written) text.remove_prefix(static_cast<std::size_t>(count));
    }
    if (!written) error = reason("cannot write " + path.string());
    if (written && ::_commit(fd) != 0) {
        written = false;
        error = reason("cannot write " + path.string() + " to disk");
    }
    if (::_close(fd) != 0 && written) {
        written = false;
        error = reason("cannot write " + path.string());
    }
    if (!written) ::_wunlink(path.c_str());
    return written;
}

}  // namespace programs
