/*
 * Fixes the integer value of each wheel prize and pairs it with its text, so that the engine's
 * type registry can turn one into the other.
 */
#pragma once

#include <array>
#include <utility>

#include "platform/engine/data/TypeRegistryFwd.h"

// What a wheel sector grants; the values are the authored integers.
enum class TypePrize : int {
    // Data holds these integers, so renumbering or reordering would make an existing sector grant
    // another prize. A new prize takes an unused value.
    STICKER_A = 0,
    STICKER_B = 1,
    STICKER_C = 2,
    WHEEL_TICKET = 3,
    GAME_HELP_LANTERN = 4,
    GAME_HELP_LIGHT = 5,
    GAME_HELP_TIME = 6,
    GAME_HELP_GHOST = 7,
    MONEY = 8,
};

template <>
struct engine::EnumNames<TypePrize> {
    // The array takes its size from this list and the compiler does not compare it with the enum,
    // so a new prize needs its own pair here.
    static constexpr std::array values{std::pair{TypePrize::STICKER_A, "STICKER_A"},
                                       std::pair{TypePrize::STICKER_B, "STICKER_B"},
                                       std::pair{TypePrize::STICKER_C, "STICKER_C"},
                                       std::pair{TypePrize::WHEEL_TICKET, "WHEEL_TICKET"},
                                       std::pair{TypePrize::GAME_HELP_LANTERN, "GAME_HELP_LANTERN"},
                                       std::pair{TypePrize::GAME_HELP_LIGHT, "GAME_HELP_LIGHT"},
                                       std::pair{TypePrize::GAME_HELP_TIME, "GAME_HELP_TIME"},
                                       std::pair{TypePrize::GAME_HELP_GHOST, "GAME_HELP_GHOST"},
                                       std::pair{TypePrize::MONEY, "MONEY"}};
};
