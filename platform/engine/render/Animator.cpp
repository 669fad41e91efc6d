/*
 * Counts the triggers fired at an object and makes the latest one its state. Each frame checks
 * whether that state has lasted long enough to activate the `reveal` object.
 */
#include "Animator.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("state", &Animator::state)
        .field("revealOn", &Animator::revealOn)
        .field("reveal", &Animator::reveal)
        .field("revealAfter", &Animator::revealAfter)
        .entry("SetTrigger", &Animator::setTriggerEntry);
}

void Animator::setTrigger(std::string_view trigger) {
    auto it = counts_.find(trigger);
    if (it == counts_.end()) it = counts_.emplace(std::string(trigger), 0).first;
    ++it->second;
    state = std::string(trigger);
    // Firing the current state's trigger again restarts its time.
    enteredAt_ = engine().time().time;
}

double Animator::stateSeconds() const { return engine().time().time - enteredAt_; }

void Animator::frame() {
    // revealed_ is not cleared again, so the object is activated once, even if the state is
    // entered again.
    if (revealed_ || !reveal || revealOn.empty() || state != revealOn || stateSeconds() < revealAfter) return;
    revealed_ = true;
    reveal->setActive(true);
}

int Animator::triggerCount(std::string_view trigger) const {
    auto it = counts_.find(trigger);
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace engine
