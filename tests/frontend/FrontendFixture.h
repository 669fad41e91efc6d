#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/FrontendTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/data/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

// An engine with the front-end types over a throw-away content folder that a test fills
// with scene files.
class FrontendFixture : public EngineFixture {
protected:
    FrontendFixture() { registerFrontendTypes(engine().types()); }

    // A second engine over the same folder, as the next run of the game would see it.
    static std::unique_ptr<engine::Engine> makeEngine(const std::filesystem::path& contentDir) {
        engine::Engine::Options options;
        options.contentDir = contentDir;
        options.seeded = true;
        auto e = std::make_unique<engine::Engine>(options);
        registerFrontendTypes(e->types());
        return e;
    }

    void writeScene(const std::string& name, const std::string& json) { writeFile("scenes/" + name + ".json", json); }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }
    int logged(engine::LogLevel level) const {
        int n = 0;
        for (const auto& line : engine_->log().captured()) n += line.level == level ? 1 : 0;
        return n;
    }
    bool loggedText(const std::string& part) const { return EngineFixture::logged(part); }
};
