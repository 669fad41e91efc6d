#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

class Canvas;

struct UiRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

// Something drawn on a canvas. Canvas coordinates: origin at the top left, y down,
// in the canvas's reference resolution; the object's position is the element's centre.
class UiElement : public Component {
public:
    float width = 100.0f;
    float height = 100.0f;

    UiRect rect() const;
    // The canvas this element is drawn on (the nearest one above it), or nullptr.
    Canvas* canvas() const;

protected:
    template <class T>
    static void describeSize(TypeBuilder<T>& t) {
        t.field("width", &UiElement::width).field("height", &UiElement::height);
    }
};

}  // namespace engine
