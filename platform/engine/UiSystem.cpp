/*
 * Finds what lies under the pointer and turns a press and release on one button into a click. Each
 * query rebuilds the drawing order from the shown objects and searches it from the top down, so
 * hits follow the current tree. Between frames only the pressed button is remembered.
 */
#include "UiSystem.h"

#include <algorithm>
#include <vector>

#include "Button.h"
#include "Canvas.h"
#include "Engine.h"
#include "Image.h"
#include "Input.h"

namespace engine {

namespace {
bool catchesPointer(const UiElement& e) {
    if (!e.isActiveAndEnabled()) return false;
    if (auto* image = dynamic_cast<const Image*>(&e)) return image->raycastTarget;
    return dynamic_cast<const Button*>(&e) != nullptr;
}

// Elements in drawing order: canvases by sort order, then tree order within each.
std::vector<UiElement*> drawOrder(const Engine& engine) {
    std::vector<std::pair<int, std::vector<UiElement*>>> canvases;
    engine.visitShown([&](GameObject& o) {
        if (auto* c = o.getComponent<Canvas>(); c != nullptr && c->isEnabled()) {
            canvases.push_back({c->sortOrder, {}});
        }
        if (!canvases.empty())
            for (auto* e : o.getComponents<UiElement>()) canvases.back().second.push_back(e);
        return true;
    });
    // Stable, so canvases with equal sort orders stay in tree order: orders 5, 0, 5 become 0, 5, 5
    // with the first 5 still ahead.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UiElement*> out;
    for (auto& [order, elements] : canvases) out.insert(out.end(), elements.begin(), elements.end());
    return out;
}
}  // namespace

UiElement* UiSystem::elementAt(float x, float y) const {
    const auto elements = drawOrder(engine_);
    // Backwards, because what is drawn last lies on top.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (catchesPointer(**it) && (*it)->rect().contains(x, y)) return *it;
    return nullptr;
}

Button* UiSystem::buttonAt(float x, float y) const {
    UiElement* hit = elementAt(x, y);
    // The hit may be an image inside a button, so the search climbs the parents. An image with no
    // button above it blocks whatever it covers.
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
        // Forgotten before click() runs, whether or not the release counts.
        pressed_ = nullptr;
        if (pressed != nullptr && buttonAt(p.x, p.y) == pressed) pressed->click();
    }
}

}  // namespace engine
