#pragma once

#include <array>
#include <utility>

#include "platform/engine/data/TypeRegistryFwd.h"

// The help kinds of the help buttons, plus the two rewarded-video purposes of the level
// manager. The values are the authored integers.
enum class Action_Type : int {
    LANTERN = 0,
    LIGHTS_ON = 1,
    HIDE_GHOST = 2,
    MORE_TIME = 3,
    // Authored and printed as "NULL"; the identifier cannot be NULL, which the standard
    // library defines as a macro.
    NULL_ = 4,
    MONEY = 5,
};

template <>
struct engine::EnumNames<Action_Type> {
    static constexpr std::array values{
        std::pair{Action_Type::LANTERN, "LANTERN"},
        std::pair{Action_Type::LIGHTS_ON, "LIGHTS_ON"},
        std::pair{Action_Type::HIDE_GHOST, "HIDE_GHOST"},
        std::pair{Action_Type::MORE_TIME, "MORE_TIME"},
        std::pair{Action_Type::NULL_, "NULL"},
        std::pair{Action_Type::MONEY, "MONEY"},
    };
};
