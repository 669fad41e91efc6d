#pragma once

#include <functional>
#include <string>
#include <vector>

#include "UiElement.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

class GameObject;

// One authored click action: call the entry point "Type.method" of the behaviour on
// `target`, with an optional argument.
struct ClickBinding {
    Ref<GameObject> target;
    std::string call;
    std::string argument;

    static void describe(RecordBuilder<ClickBinding>& r);
};

// A pressable control. Its enabled flag is its click handling; `interactable` greys it
// out. A click does nothing while the object is hidden, click handling is off or it is
// not interactable.
class Button : public UiElement {
public:
    bool interactable = true;
    std::vector<ClickBinding> onClick;

    // Presses it as a user would; returns whether it reacted.
    bool click();
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    bool canClick() const { return isActiveAndEnabled() && interactable; }

    static void describe(TypeBuilder<Button>& t);

private:
    void clickEntry();
    void invoke(const ClickBinding& binding);
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
