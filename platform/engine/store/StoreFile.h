#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file system side of the preference store: replacing its file so that it always holds
// one whole state, and keeping damaged copies aside. Failures come back as a readable reason (empty optional: it
// worked).
class StoreFile {
public:
    using Failure = std::optional<std::string>;

    // Writes "<file>.tmp", syncs it, renames it over the file and syncs the folder. A failure
    // before the rename leaves the old file as it was.
    static Failure replace(const std::filesystem::path& file, std::string_view text);

    // The first "<file>.unreadable-<N>" that does not exist yet.
    static std::filesystem::path asideName(const std::filesystem::path& file);
    static Failure moveAside(const std::filesystem::path& file, const std::filesystem::path& aside);
    // Writes a new file; an existing one is never replaced.
    static Failure writeCopy(const std::filesystem::path& aside, std::string_view text);

    // Follows symbolic links (a chain of them too) to the path they end at, so that a save
    // goes to the link's target instead of replacing the link.
    static std::filesystem::path resolveLinks(const std::filesystem::path& file);
};

}  // namespace engine
