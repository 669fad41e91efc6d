#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"

namespace engine {

class Button;
class Canvas;
class Engine;
class UiElement;

// Turns pointer presses into button clicks: the topmost element under the pointer
// that catches it, then the nearest button at or above it. A click needs the press and
// the release on the same button.
class UiSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // The shown elements of one enabled canvas, in tree order.
    struct Layer {
        const Canvas* canvas = nullptr;
        std::vector<UiElement*> elements;
    };
    // Every enabled canvas with its elements, back to front (by sort order, then scene
    // order). An element belongs to its nearest canvas above it; one without a canvas,
    // or under a switched-off canvas, is not shown.
    std::vector<Layer> layers() const;

    // Called by the engine once per frame, before frame().
    void update();
    // The topmost pointer-catching element at a canvas point, or nullptr.
    UiElement* elementAt(float x, float y) const;
    Button* buttonAt(float x, float y) const;
    bool pointerOverUi() const;
    // The button the pointer is holding down (for its pressed look), or nullptr.
    const Button* pressed() const { return pressed_.get(); }

private:
    Engine& engine_;
    Ref<Button> pressed_;
};

}  // namespace engine
