#pragma once

namespace engine {
class TypeRegistry;
}

namespace controls {

// Registers the joystick, the path follower and the field of view by name.
void registerControlTypes(engine::TypeRegistry& registry);

}  // namespace controls
