#include "WindowPlacement.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/core/Log.h"

namespace desktop {

namespace {
// A placement file is one short line; anything longer is not one.
constexpr std::streamsize kLongestFile = 256;

bool readSmallFile(const std::filesystem::path& file, std::string& text, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "it cannot be opened";
        return false;
    }
    text.resize(static_cast<std::size_t>(kLongestFile) + 1);
    in.read(text.data(), kLongestFile + 1);
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.gcount() > kLongestFile) {
        why = "it is too long";
        return false;
    }
    return true;
}
}  // namespace

std::filesystem::path WindowPlacement::fileBeside(const std::filesystem::path& prefsFile) {
    std::filesystem::path file = prefsFile;
    return file.replace_extension(".window");
}

std::optional<WindowPlacement> WindowPlacement::parse(const std::string& text, std::string& why) {
    std::istringstream in(text);
    WindowPlacement p;
    int fullscreen = 0;
    if (!(in >> p.x >> p.y >> p.width >> p.height >> fullscreen)) {
        why = "it does not hold five whole numbers";
        return std::nullopt;
    }
    std::string rest;
    if (in >> rest) {
        why = "it holds more than five numbers";
        return std::nullopt;
    }
    if (p.width <= 0 || p.height <= 0 || p.width > kLargestSize || p.height > kLargestSize) {
        why = "its size " + std::to_string(p.width) + "x" + std::to_string(p.height) + " is no window's";
        return std::nullopt;
    }
    if (p.x < -kFarthestPlace || p.x > kFarthestPlace || p.y < -kFarthestPlace || p.y > kFarthestPlace) {
        why = "its place " + std::to_string(p.x) + "," + std::to_string(p.y) + " is on no screen";
        return std::nullopt;
    }
    if (fullscreen != 0 && fullscreen != 1) {
        why = "its fullscreen flag is neither 0 nor 1";
        return std::nullopt;
    }
    p.fullscreen = fullscreen == 1;
    return p;
}

std::optional<WindowPlacement> WindowPlacement::load(const std::filesystem::path& file, engine::Log& log) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string text;
    std::string why;
    std::optional<WindowPlacement> placement;
    if (readSmallFile(file, text, why)) placement = parse(text, why);
    if (!placement) log.warning("window: the saved place in " + file.string() + " is ignored: " + why);
    return placement;
}

std::string WindowPlacement::text() const {
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height) +
           " " + (fullscreen ? "1" : "0") + "\n";
}

engine::Result<void> WindowPlacement::save(const std::filesystem::path& file) const {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text();
        out.flush();
        if (!out) return engine::fail("cannot write " + temporary.string());
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        auto failed = engine::fail("cannot replace " + file.string() + ": " + ec.message());
        std::filesystem::remove(temporary, ec);
        return failed;
    }
    return {};
}

}  // namespace desktop
