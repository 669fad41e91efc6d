/*
 * Runs a button's authored bindings and then its code listeners, each in list order. A binding's
 * target and entry point are looked up at the moment of the click, so a target that has gone is
 * logged and the next binding still runs.
 */
#include "Button.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/EntryPoints.h"
#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void ClickBinding::describe(RecordBuilder<ClickBinding>& r) {
    r.field("target", &ClickBinding::target)
        .field("call", &ClickBinding::call)
        .field("argument", &ClickBinding::argument);
}

void Button::describe(TypeBuilder<Button>& t) {
    describeSize(t);
    t.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .entry("click", &Button::clickEntry);
}

// canClick() is asked once, up front, so a binding that clears interactable does not stop the ones
// after it.
bool Button::click() {
    if (!canClick()) return false;
    // Copies: a binding may load a scene or destroy this button.
    const auto bindings = onClick;
    const auto listeners = listeners_;
    for (const auto& b : bindings) invoke(b);
    for (const auto& l : listeners) l();
    return true;
}

void Button::clickEntry() { click(); }

void Button::invoke(const ClickBinding& binding) {
    GameObject* target = binding.target.get();
    if (target == nullptr) {
        engine().log().error("button \"" + gameObject().path() + "\": its click target no longer exists");
        return;
    }
    // An empty argument is passed as null, so the entry point cannot tell it from none.
    const std::string* arg = binding.argument.empty() ? nullptr : &binding.argument;
    const auto called = callEntryPoint(*target, binding.call, arg);
    ENGINE_FAIL_IF(!called, engine().log(), "button \"" + gameObject().path() + "\": " + called.error());
}

}  // namespace engine
