#pragma once

#include <array>
#include <utility>

#include "Color.h"
#include "Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

enum class Shape { Box, Circle, Character, Stairs, Key };
template <>
struct EnumNames<Shape> {
    static constexpr std::array values{std::pair{Shape::Box, "Box"}, std::pair{Shape::Circle, "Circle"},
                                       std::pair{Shape::Character, "Character"}, std::pair{Shape::Stairs, "Stairs"},
                                       std::pair{Shape::Key, "Key"}};
};

// How an object looks from above: a shape of `width` (along its x) by `depth` (along
// its z) on the floor, in a colour or a picture. Higher layers are drawn on top. A
// Character is a round body with eyes looking along the object's forward direction;
// Stairs are steps going down away from the viewer, a Key a key lying along x.
class ShapeRenderer : public Component {
public:
    Shape shape = Shape::Box;
    Color color;
    Color accent{0.1f, 0.1f, 0.1f, 1.0f};
    float width = 1.0f;
    float depth = 1.0f;
    int layer = 0;
    Sprite sprite;

    static void describe(TypeBuilder<ShapeRenderer>& t);
};

}  // namespace engine
