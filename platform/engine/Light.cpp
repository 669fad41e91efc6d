/*
 * Binds the field names that content files use for a light to its members.
 */
#include "Light.h"

#include "TypeRegistry.h"

namespace engine {

void Light::describe(TypeBuilder<Light>& t) {
    t.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
}

}  // namespace engine
