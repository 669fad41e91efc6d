#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An exclusive lock that one process holds on a file for as long as the object lives, so
// that a second copy of the program cannot use the same file at the same time. The lock is
// taken on "<file>.lock" beside the file's real place: the file itself is replaced on every
// save, and a lock on a replaced file would guard nothing.
class FileLock {
public:
    enum class Result { Held, Busy, Failed };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Busy when another holder has it; Failed (with the reason) when the lock file cannot
    // be made, for example in a missing folder.
    Result acquire(const std::filesystem::path& file, std::string& problem);
    void release();

    static std::filesystem::path lockFileOf(const std::filesystem::path& file);

private:
    int fd_ = -1;
};

}  // namespace engine
