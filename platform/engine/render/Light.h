#pragma once

#include <array>
#include <utility>

#include "Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

enum class LightKind { Ambient, Point };
template <>
struct EnumNames<LightKind> {
    static constexpr std::array values{std::pair{LightKind::Ambient, "Ambient"}, std::pair{LightKind::Point, "Point"}};
};

// Scene lighting. While no ambient light is shown the floor is dark and only point
// lights (a radius around their object) show it.
class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1.0f;
    float range = 3.0f;

    static void describe(TypeBuilder<Light>& t);
};

}  // namespace engine
