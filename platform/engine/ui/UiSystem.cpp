/*
 * Groups the shown elements by canvas in drawing order, and finds what is under the pointer by
 * walking that order backwards. The layers are rebuilt for each query, so a hit test reflects the
 * scene as it stands. update() remembers the button found at the press and compares it with the
 * one found at the release.
 */
#include "UiSystem.h"

#include <algorithm>
#include <vector>

#include "Button.h"
#include "Canvas.h"
#include "Image.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/input/Input.h"

namespace engine {

namespace {
// A button that is enabled but not interactable still catches the pointer, so what lies behind it
// gets no click. Elements that are neither image nor button let it through.
bool catchesPointer(const UiElement& e) {
    if (!e.isActiveAndEnabled()) return false;
    if (auto* image = dynamic_cast<const Image*>(&e)) return image->raycastTarget;
    return dynamic_cast<const Button*>(&e) != nullptr;
}

}  // namespace

std::vector<UiSystem::Layer> UiSystem::layers() const {
    std::vector<Layer> out;
    engine_.visitShown([&](GameObject& o) {
        const auto elements = o.getComponents<UiElement>();
        if (elements.empty()) return true;
        // The elements of one object share its canvas.
        const Canvas* canvas = elements.front()->canvas();
        if (canvas == nullptr || !canvas->isEnabled()) return true;
        auto layer = std::find_if(out.begin(), out.end(), [&](const Layer& l) { return l.canvas == canvas; });
        if (layer == out.end()) layer = out.insert(out.end(), Layer{canvas, {}});
        layer->elements.insert(layer->elements.end(), elements.begin(), elements.end());
        return true;
    });
    // The sort must be stable: canvases with equal sortOrder keep the order in which the visit
    // first met them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Layer& a, const Layer& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });
    return out;
}

UiElement* UiSystem::elementAt(float x, float y) const {
    const auto all = layers();
    for (auto layer = all.rbegin(); layer != all.rend(); ++layer)
        for (auto it = layer->elements.rbegin(); it != layer->elements.rend(); ++it)
            if (catchesPointer(**it) && (*it)->rect().contains(x, y)) return *it;
    return nullptr;
}

Button* UiSystem::buttonAt(float x, float y) const {
    UiElement* hit = elementAt(x, y);
    // The search starts at the hit object itself, so an image below a button in the tree presses
    // that button.
    for (GameObject* o = hit != nullptr ? &hit->gameObject() : nullptr; o != nullptr; o = o->parent())
        if (auto* b = o->getComponent<Button>()) return b;
    return nullptr;
}

bool UiSystem::pointerOverUi() const {
    const auto& p = engine_.input().pointer();
    return elementAt(p.x, p.y) != nullptr;
}

void UiSystem::update() {
    const auto& p = engine_.input().pointer();
    if (p.pressedThisFrame) pressed_ = buttonAt(p.x, p.y);
    if (p.releasedThisFrame) {
        Button* pressed = pressed_.get();
        // Cleared before click(), whose bindings and listeners can run arbitrary code, and also
        // when the release misses the button.
        pressed_ = nullptr;
        if (pressed != nullptr && buttonAt(p.x, p.y) == pressed) pressed->click();
    }
}

}  // namespace engine
