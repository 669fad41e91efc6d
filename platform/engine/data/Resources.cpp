/*
 * Maps resource paths to files under the content folder, checking that a path is well formed and
 * stays inside the folder before the file is used. Sounds are measured by walking their WAV chunks
 * and then cached by path, while pictures are only checked for existence on each request. Failures
 * are logged and give back a null clip or an empty sprite instead of throwing.
 */
#include "Resources.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "ContentPath.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Utf8.h"

namespace engine {

namespace {
// Assembles the bytes one by one, so neither the host's byte order nor alignment matters: 44 AC 00
// 00 (hex) gives 44100. The casts come before the shifts so that the top byte cannot run into an
// int's sign bit.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

// Computes the length from headers alone, without reading samples: 352800 data bytes at 176400
// bytes per second give 2 seconds.
double wavDurationSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return -1;
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data() + 8), 4) != "WAVE")
        return -1;
    // Stays 0 until a "fmt " chunk is read, so a "data" chunk that comes first yields -1 and not a
    // division by zero.
    std::uint32_t byteRate = 0;
    // Walk the chunks; bounded so that a malformed file cannot loop for long.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return -1;
        const std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        const std::uint32_t size = le32(head.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return -1;
            byteRate = le32(fmt.data() + 8);
            // Skips what is left of the chunk plus the pad byte that RIFF puts after an odd size.
            // An 18-byte chunk leaves 2 bytes to skip.
            in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            return byteRate > 0 ? static_cast<double>(size) / byteRate : -1;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return -1;
}

Resources::Resources(Log& log, std::filesystem::path contentDir) : log_(log), dir_(std::move(contentDir)) {}

// Only successes are cached, so a failed sound is looked up and logged again on each call, and a
// file added later can still be found.
ClipRef Resources::clip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    if (!ContentPath::plainResource(path)) {
        log_.error("sound path \"" + Utf8::excerpt(path, 80) + "\" is not a resource path");
        return nullptr;
    }
    const auto file = dir_ / "sounds" / (std::string(path) + ".wav");
    // A link inside the content folder must not lead a read outside it.
    if (!ContentPath::inside(dir_, file)) {
        log_.error("sound \"" + std::string(path) + "\": " + file.string() + " lies outside the content folder");
        return nullptr;
    }
    const double duration = wavDurationSeconds(file);
    if (duration < 0) {
        log_.error("sound \"" + std::string(path) + "\": " + file.string() + " is missing or not a PCM WAV file");
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(AudioClip{std::string(path), duration, file});
    clips_.emplace(std::string(path), clip);
    return clip;
}

// Only joins the path; it checks neither its form nor that the file exists.
std::filesystem::path Resources::spriteFile(std::string_view path) const {
    return dir_ / "sprites" / (std::string(path) + ".png");
}

bool Resources::hasSprite(std::string_view path) const {
    std::error_code ec;
    // The form is tested first, so a file path is built only from an accepted name. The error code
    // overload makes a failed file query count as no picture instead of throwing.
    return ContentPath::plainResource(path) && ContentPath::inside(dir_, spriteFile(path)) &&
           std::filesystem::is_regular_file(spriteFile(path), ec);
}

Sprite Resources::sprite(std::string_view path) const {
    if (!hasSprite(path)) {
        log_.warning("no picture \"" + Utf8::excerpt(path, 80) + "\"");
        return {};
    }
    return Sprite{std::string(path)};
}

}  // namespace engine
