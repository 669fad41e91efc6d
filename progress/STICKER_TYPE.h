/*
 * Defines the sticker rarities and the table that pairs them with their text names.
 */
#pragma once

#include <array>
#include <utility>

#include "platform/engine/data/TypeRegistryFwd.h"

// A sticker's rarity; the values are the authored integers.
enum class STICKER_TYPE : int {
    NORMAL = 0,
    PREMIUM = 1,
    VIP = 2,
};

// A rarity added to the enum needs a pair here too.
template <>
struct engine::EnumNames<STICKER_TYPE> {
    static constexpr std::array values{std::pair{STICKER_TYPE::NORMAL, "NORMAL"},
                                       std::pair{STICKER_TYPE::PREMIUM, "PREMIUM"},
                                       std::pair{STICKER_TYPE::VIP, "VIP"}};
};
