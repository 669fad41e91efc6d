#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reading a file whose path comes from outside (a save, a script, a content file) without
// trusting what the path names: only a regular file is read, never more than a cap, and a
// FIFO or a device is refused without being waited on or read.
class RegularFile {
public:
    struct Contents {
        enum class Kind { Text, Missing, NotAFile, TooBig, Failed };
        Kind kind = Kind::Missing;
        std::string text;
        std::string problem;  // what went wrong, for every kind but Text
    };

    static Contents read(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace engine
