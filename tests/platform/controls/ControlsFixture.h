/*
 * Gives the control tests an engine that knows the control types, a way to run it for a number of
 * seconds, and counts of what it logged.
 */
#pragma once

#include <cmath>
#include <string>

#include "platform/controls/ControlTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

// An engine with the controls registered, over a throw-away content folder.
class ControlsFixture : public EngineFixture {
protected:
    ControlsFixture() : EngineFixture(0) { controls::registerControlTypes(engine_->types()); }

    // Rounds to the nearest frame, since the float quotient can fall just below a whole number and
    // a plain cast would then lose a frame.
    void seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }
    int loggedCount(engine::LogLevel level, const std::string& part) const {
        int n = 0;
        for (const auto& line : engine_->log().captured())
            if (line.level == level && line.text.find(part) != std::string::npos) ++n;
        return n;
    }
    // Anything but Debug counts, whatever its level.
    int warningsAndErrors() const {
        int n = 0;
        for (const auto& line : engine_->log().captured()) n += line.level != engine::LogLevel::Debug ? 1 : 0;
        return n;
    }
};
