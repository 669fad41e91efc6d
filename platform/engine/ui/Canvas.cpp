/*
 * Registers a canvas's reference size, sort order and overlay flag as named fields with the type
 * registry's builder.
 */
#include "Canvas.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceWidth", &Canvas::referenceWidth)
        .field("referenceHeight", &Canvas::referenceHeight)
        .field("sortOrder", &Canvas::sortOrder)
        .field("overlay", &Canvas::overlay);
}

}  // namespace engine
