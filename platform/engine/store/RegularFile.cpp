/*
 * Opens a path once and then judges the open descriptor, not the path, so the kind check and the
 * read concern the same file. The outcome travels back as one Contents value holding a kind and,
 * unless that kind is Text, a reason. A caller therefore tests the kind before it uses the text.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Returns 0 or an errno value; reads one byte past the cap so that a bigger file shows.
int readUpTo(int fd, std::size_t cap, std::string& out) {
    char buffer[16384];
    // A file of exactly cap bytes goes round once more and ends on the zero read, so it is not
    // taken for a bigger one. The overshoot can reach a whole buffer: with a cap of 20000, two
    // full reads leave 32768 bytes in out.
    while (out.size() <= cap) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            return 0;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

std::string sizeText(std::size_t bytes) {
    // Only exact multiples are shortened, so the message never rounds: 4194304 gives "4 MiB",
    // 1500000 gives "1500000 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

RegularFile::Contents RegularFile::read(const std::filesystem::path& file, std::size_t maxBytes) {
    Contents out;
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR means that a parent in the path is not a folder, so nothing can exist there.
        out.kind = err == ENOENT || err == ENOTDIR ? Contents::Kind::Missing : Contents::Kind::Failed;
        out.problem = std::strerror(err);
        return out;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        out.kind = Contents::Kind::Failed;
        out.problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        out.kind = Contents::Kind::NotAFile;
        out.problem = kindOf(info.st_mode);
    } else if (const int err = readUpTo(fd, maxBytes, out.text); err != 0) {
        out.kind = Contents::Kind::Failed;
        out.problem = std::strerror(err);
    } else if (out.text.size() > maxBytes) {
        out.kind = Contents::Kind::TooBig;
        out.problem = "larger than " + sizeText(maxBytes);
    } else {
        out.kind = Contents::Kind::Text;
    }
    ::close(fd);
    // Drops what was read before an error or past the cap, so no caller sees a partial file.
    if (out.kind != Contents::Kind::Text) out.text.clear();
    return out;
}

}  // namespace engine
