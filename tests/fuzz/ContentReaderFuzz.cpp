// Any scene with up to three templates of its own: reading, building and two frames of play
// end in a content error or a running scene, never a crash or a hang.
//
// An input is the scene file, then each template file after a line "%%"; the templates are
// named A, B and C, and the game's own templates, sounds and pictures are there too.
#include <array>
#include <string>
#include <vector>

#include "app/SystemTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "tests/fuzz/FuzzScratch.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparator = "\n%%\n";
constexpr std::array<const char*, 3> kTemplateNames = {"A", "B", "C"};

std::vector<std::string_view> split(std::string_view input) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = input.find(kSeparator);
        parts.push_back(input.substr(0, at));
        if (at == std::string_view::npos || parts.size() > kTemplateNames.size()) return parts;
        input.remove_prefix(at + kSeparator.size());
    }
}

// The game's content, copied once so that the input's files never touch the real folder.
const fs::path& contentCopy() {
    static const FuzzScratch scratch("content");
    static const bool copied = [] {
        fs::copy(fs::path(GM_SOURCE_DIR) / "content", scratch.dir(), fs::copy_options::recursive);
        return true;
    }();
    (void)copied;
    return scratch.dir();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& dir = contentCopy();
    const auto parts = split(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzScratch::write(dir / "scenes" / "Fuzz.json", parts[0]);
    for (std::size_t i = 0; i < kTemplateNames.size(); ++i) {
        const fs::path file = dir / "templates" / (std::string(kTemplateNames[i]) + ".json");
        std::error_code ec;
        if (i + 1 < parts.size())
            FuzzScratch::write(file, parts[i + 1]);
        else
            fs::remove(file, ec);
    }

    engine::Engine::Options options;
    options.contentDir = dir;
    options.seeded = true;
    engine::Engine engine(options);
    engine.log().setDebugEnabled(false);
    registerSystemTypes(engine.types());
    if (engine.loadSceneNow("Fuzz")) engine.stepFrames(2, 1.0f / 60.0f);
    return 0;
}
