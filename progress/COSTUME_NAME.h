#pragma once

#include <array>
#include <utility>

#include "platform/engine/data/TypeRegistryFwd.h"

// A look of the character; the values are the saved "Costume" indices. NORMAL is the
// plain look, costume n + 1 belongs to sticker collection n.
enum class COSTUME_NAME : int {
    NORMAL = 0,
    PIJAMA = 1,
    WIZARD = 2,
    PIRATE = 3,
    ZOMBIE = 4,
    CAT = 5,
};

template <>
struct engine::EnumNames<COSTUME_NAME> {
    static constexpr std::array values{
        std::pair{COSTUME_NAME::NORMAL, "NORMAL"}, std::pair{COSTUME_NAME::PIJAMA, "PIJAMA"},
        std::pair{COSTUME_NAME::WIZARD, "WIZARD"}, std::pair{COSTUME_NAME::PIRATE, "PIRATE"},
        std::pair{COSTUME_NAME::ZOMBIE, "ZOMBIE"}, std::pair{COSTUME_NAME::CAT, "CAT"}};
};
