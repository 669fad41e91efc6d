/*
 * Registers a light's kind, colour, strength and reach by name with the type registry.
 */
#include "Light.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void Light::describe(TypeBuilder<Light>& t) {
    t.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
}

}  // namespace engine
