/*
 * Turns a window placement into one line of text and back, and keeps that line on disk. Loading
 * reads the file up to a limit and hands it to parse(), which checks the values; a failure in
 * either becomes a log line and no placement. Saving writes text() to a neighbouring file, then
 * renames it over the real one.
 */
#include "WindowPlacement.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/core/Log.h"

namespace desktop {

namespace {
// A placement file is one short line; anything longer is not one.
constexpr std::streamsize kLongestFile = 256;

engine::Result<std::string> readSmallFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::fail("it cannot be opened");
    // One byte above the limit is asked for, so 256 bytes pass and 257 show up as too long without
    // reading the rest.
    std::string text(static_cast<std::size_t>(kLongestFile) + 1, '\0');
    in.read(text.data(), kLongestFile + 1);
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.gcount() > kLongestFile) return engine::fail("it is too long");
    return text;
}
}  // namespace

std::filesystem::path WindowPlacement::fileBeside(const std::filesystem::path& prefsFile) {
    std::filesystem::path file = prefsFile;
    return file.replace_extension(".window");
}

engine::Result<WindowPlacement> WindowPlacement::parse(const std::string& text) {
    std::istringstream in(text);
    WindowPlacement p;
    int fullscreen = 0;
    // A number too large for int fails here too, as does an empty file.
    if (!(in >> p.x >> p.y >> p.width >> p.height >> fullscreen))
        return engine::fail("it does not hold five whole numbers");
    // Reading a word skips white space, so the newline from text() is accepted, while a sixth
    // value is refused.
    std::string rest;
    if (in >> rest) return engine::fail("it holds more than five numbers");
    if (p.width <= 0 || p.height <= 0 || p.width > kLargestSize || p.height > kLargestSize)
        return engine::fail("its size " + std::to_string(p.width) + "x" + std::to_string(p.height) + " is no window's");
    if (p.x < -kFarthestPlace || p.x > kFarthestPlace || p.y < -kFarthestPlace || p.y > kFarthestPlace)
        return engine::fail("its place " + std::to_string(p.x) + "," + std::to_string(p.y) + " is on no screen");
    if (fullscreen != 0 && fullscreen != 1) return engine::fail("its fullscreen flag is neither 0 nor 1");
    p.fullscreen = fullscreen == 1;
    return p;
}

std::optional<WindowPlacement> WindowPlacement::load(const std::filesystem::path& file, engine::Log& log) {
    std::error_code ec;
    // An error while looking also gives false, so it counts as an absent file and is not logged.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    const auto text = readSmallFile(file);
    const auto placement = text ? parse(*text) : engine::fail(text.error());
    if (!placement) {
        log.warning("window: the saved place in " + file.string() + " is ignored: " + placement.error());
        return std::nullopt;
    }
    return *placement;
}

std::string WindowPlacement::text() const {
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height) +
           " " + (fullscreen ? "1" : "0") + "\n";
}

engine::Result<void> WindowPlacement::save(const std::filesystem::path& file) const {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text();
        // Without the flush, a full disk might only show when the stream closes, after the check.
        out.flush();
        if (!out) return engine::fail("cannot write " + temporary.string());
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built first because remove() overwrites ec.
        auto failed = engine::fail("cannot replace " + file.string() + ": " + ec.message());
        std::filesystem::remove(temporary, ec);
        return failed;
    }
    return {};
}

}  // namespace desktop
