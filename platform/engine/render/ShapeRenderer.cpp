/*
 * Registers by name the fields that set how an object is drawn: its shape, colours, size, layer
 * and picture; no drawing happens here.
 */
#include "ShapeRenderer.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void ShapeRenderer::describe(TypeBuilder<ShapeRenderer>& t) {
    t.field("shape", &ShapeRenderer::shape)
        .field("color", &ShapeRenderer::color)
        .field("accent", &ShapeRenderer::accent)
        .field("width", &ShapeRenderer::width)
        .field("depth", &ShapeRenderer::depth)
        .field("layer", &ShapeRenderer::layer)
        .field("sprite", &ShapeRenderer::sprite);
}

}  // namespace engine
