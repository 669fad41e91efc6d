/*
 * Writes files so that a crash leaves either the old or the new state under the real name. Both
 * writers go through one routine that writes, syncs and closes, and then sync the folder so that
 * the new name lasts too. The first step that fails ends the work and comes back as text naming
 * the step, the path and the system's reason. Nothing is kept between calls.
 */
#include "StoreFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

StoreFile::Failure describe(std::string_view step, const std::string& path, int err) {
    return std::string(step) + " " + path + ": " + std::strerror(err);
}

// Returns 0 or an errno value.
int writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;  // a regular file never legitimately accepts nothing
        // A write may take only part of the data, so the loop goes on with the rest.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// extraFlags settles what happens to an existing file: O_TRUNC overwrites it, O_EXCL makes the
// open fail and leaves it alone. The first error is the one reported, and a file that was opened
// but not completed is removed.
StoreFile::Failure writeSynced(const std::string& path, std::string_view text, int extraFlags) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0644);
    if (fd < 0) return describe("create", path, errno);
    std::string_view step = "write";
    int err = writeAll(fd, text);
    if (err == 0 && ::fsync(fd) != 0) {
        err = errno;
        step = "fsync";
    }
    // Delayed write errors can surface only at close.
    if (::close(fd) != 0 && err == 0) {
        err = errno;
        step = "close";
    }
    if (err == 0) return std::nullopt;
    ::unlink(path.c_str());
    return describe(step, path, err);
}

// Without this the rename itself may be lost on power failure.
StoreFile::Failure syncFolder(const fs::path& file) {
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return describe("open folder", folder.string(), err);
    }
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (err != 0) return describe("fsync folder", folder.string(), err);
    return std::nullopt;
}

}  // namespace

StoreFile::Failure StoreFile::replace(const fs::path& file, std::string_view text) {
    const std::string temp = file.string() + ".tmp";
    // The temporary file sits beside the real one because rename cannot cross file systems. It
    // must be synced before the rename, or a power failure could leave the real name on incomplete
    // data.
    if (auto failure = writeSynced(temp, text, O_TRUNC)) return failure;
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return describe("rename", temp + " to " + file.string(), err);
    }
    // A failure here comes after the rename, so the file already holds the new text although the
    // caller is told of an error.
    return syncFolder(file);
}

fs::path StoreFile::asideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file.string() + ".unreadable-" + std::to_string(n);
        std::error_code ec;
        // Looks at the name itself and not through a link, so a dangling link counts as taken.
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

StoreFile::Failure StoreFile::moveAside(const fs::path& file, const fs::path& aside) {
    if (::rename(file.c_str(), aside.c_str()) == 0) return std::nullopt;
    return describe("move", file.string() + " to " + aside.string(), errno);
}

StoreFile::Failure StoreFile::writeCopy(const fs::path& aside, std::string_view text) {
    if (auto failure = writeSynced(aside.string(), text, O_EXCL)) return failure;
    return syncFolder(aside);
}

fs::path StoreFile::resolveLinks(const fs::path& file) {
    fs::path at = file;
    // The same bound as the kernel's, so that a loop of links ends.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
        const fs::path target = fs::read_symlink(at, ec);
        if (ec) return at;
        // A relative target counts from the link's own folder: /a/link pointing to data/x gives
        // /a/data/x.
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at;
}

}  // namespace engine
