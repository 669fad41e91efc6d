#pragma once

#include <array>
#include <utility>

#include "platform/engine/data/TypeRegistryFwd.h"

// How a level is played; the values are the authored integers.
enum class LEVEL_TYPE : int {
    NORMAL = 0,
    DARK = 1,
    TIME = 2,
};

template <>
struct engine::EnumNames<LEVEL_TYPE> {
    static constexpr std::array values{std::pair{LEVEL_TYPE::NORMAL, "NORMAL"}, std::pair{LEVEL_TYPE::DARK, "DARK"},
                                       std::pair{LEVEL_TYPE::TIME, "TIME"}};
};
