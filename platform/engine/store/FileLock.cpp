#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "StoreFile.h"

namespace engine {

FileLock::~FileLock() { release(); }

std::filesystem::path FileLock::lockFileOf(const std::filesystem::path& file) {
    return StoreFile::resolveLinks(file).string() + ".lock";
}

FileLock::Result FileLock::acquire(const std::filesystem::path& file, std::string& problem) {
    release();
    const std::string lockFile = lockFileOf(file).string();
    // Close-on-exec, so that a program the game starts (the URL opener) does not keep it.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        problem = "cannot create " + lockFile + ": " + std::strerror(errno);
        return Result::Failed;
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::Busy;
        problem = "cannot lock " + lockFile + ": " + std::strerror(err);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

void FileLock::release() {
    if (fd_ < 0) return;
    // The file stays: removing it would let two processes lock two different files.
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
