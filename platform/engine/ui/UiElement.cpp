/*
 * Computes an element's box from its transform and finds its canvas by walking up from its own
 * object.
 */
#include "UiElement.h"

#include "Canvas.h"
#include "platform/engine/core/GameObject.h"

namespace engine {

UiRect UiElement::rect() const {
    const Vec3 c = transform().position();
    const Vec3 s = transform().lossyScale();
    // Half sizes, since the position is the centre: width 100 at scale 2 and x 300 spans 200 to
    // 400.
    const float hw = width * s.x * 0.5f;
    const float hh = height * s.y * 0.5f;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

Canvas* UiElement::canvas() const {
    for (GameObject* o = &gameObject(); o != nullptr; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine
