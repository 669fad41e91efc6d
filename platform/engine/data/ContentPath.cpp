/*
 * Judges a resource path by its text alone, and a file's real place by comparing resolved paths on
 * disk.
 */
#include "ContentPath.h"

#include <algorithm>

namespace engine {

bool ContentPath::plainResource(std::string_view path) {
    const bool control =
        std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    return !path.empty() && !control && path.find("..") == std::string_view::npos && path.front() != '/';
}

bool ContentPath::inside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code ec;
    const auto root = std::filesystem::canonical(folder, ec);
    if (ec) return false;
    const auto real = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    // Whole path components are compared, so for the folder /data/content a file in /data/content2
    // counts as outside, though its text begins the same.
    const auto [r, f] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return r == root.end();
}

}  // namespace engine
