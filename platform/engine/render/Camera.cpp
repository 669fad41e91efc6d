/*
 * Registers the camera's framing, overlay and background fields by name with the type registry;
 * the view itself is not worked out here.
 */
#include "Camera.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fitToContent", &Camera::fitToContent)
        .field("viewHeight", &Camera::viewHeight)
        .field("margin", &Camera::margin)
        .field("hudTop", &Camera::hudTop)
        .field("hudBottom", &Camera::hudBottom)
        .field("hud", &Camera::hud)
        .field("background", &Camera::background);
}

}  // namespace engine
