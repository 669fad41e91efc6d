#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The rules that keep content reads inside the content folder.
class ContentPath {
public:
    // A resource path as content names it ("helps/game_help_time"): relative, no "..",
    // no NUL or other control character.
    static bool plainResource(std::string_view path);
    // Whether `file`, with every symbolic link on the way followed, lies inside `folder`
    // (a file that does not exist yet is judged by the part of its path that does).
    static bool inside(const std::filesystem::path& folder, const std::filesystem::path& file);
};

}  // namespace engine
