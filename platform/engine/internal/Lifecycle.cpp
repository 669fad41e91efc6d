/*
 * Moves components through their life states and calls their hooks. step() is the pure transition
 * table; apply() uses it, stores the new state, updates the engine's lists and then delivers the
 * hooks. shown(), hidden(), toggled(), start(), queueDestroy() and destroy() choose an action and
 * go through apply(), while per-frame and contact calls go straight to guarded(). The state is
 * written before any hook runs, so a hook that triggers another change works from the new state.
 */
#include "Lifecycle.h"

#include <stdexcept>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/HookGuard.h"
#include "platform/engine/core/RoutineScheduler.h"

namespace engine {

// Hands guardHook the call and a function that builds its label, such as: component.frame on
// "path", where "component" stands in for an empty type name.
template <class F>
void Lifecycle::guarded(Component& c, const char* hook, F&& call) {
    guardHook(
        c.engine(),
        [&] {
            return (c.typeName().empty() ? std::string("component") : c.typeName()) + "." + hook + " on \"" +
                   c.gameObject().path() + "\"";
        },
        call);
}

// Has no side effects. For example, Destroy on a Running component gives Destroyed with the hooks
// Disabled then Destroyed, while on an Attached one it gives no hooks, because created() was never
// delivered.
LifeStep Lifecycle::step(LifeState s, LifeAction action) {
    using S = LifeState;
    switch (action) {
        case LifeAction::Create:
            if (s == S::Attached) return {S::Created, Hook::Created};
            break;
        case LifeAction::TurnOn:
            if (s == S::Created) return {S::Starting, Hook::Enabled};
            // Goes straight to Running, so started() isn't delivered a second time.
            if (s == S::Stopped) return {S::Running, Hook::Enabled};
            break;
        case LifeAction::TurnOff:
            // Back to Created rather than Stopped: started() is still owed and comes after the
            // next turn-on.
            if (s == S::Starting) return {S::Created, Hook::Disabled};
            if (s == S::Running) return {S::Stopped, Hook::Disabled};
            if (s == S::QueuedOn) return {S::QueuedOff, Hook::Disabled};
            break;
        case LifeAction::Start:
            if (s == S::Starting) return {S::Running, Hook::Started};
            break;
        // Queuing delivers no hooks; it only remembers whether the component was created and
        // whether it is on. The queued states accept no TurnOn, so a component waiting for
        // destruction can't come on again.
        case LifeAction::QueueDestroy:
            if (s == S::Attached) return {S::QueuedUncreated};
            if (s == S::Created || s == S::Stopped) return {S::QueuedOff};
            if (s == S::Starting || s == S::Running) return {S::QueuedOn};
            break;
        case LifeAction::Destroy:
            if (s == S::Attached || s == S::QueuedUncreated) return {S::Destroyed};
            if (s == S::Created || s == S::Stopped || s == S::QueuedOff) return {S::Destroyed, Hook::Destroyed};
            if (s == S::Starting || s == S::Running || s == S::QueuedOn)
                return {S::Destroyed, Hook::Disabled, Hook::Destroyed};
            break;
    }
    // The unchanged state is how apply() recognises an action that doesn't apply.
    return {s};
}

LifeState Lifecycle::state(const Component& c) { return c.state_; }

bool Lifecycle::apply(Component& c, LifeAction action) {
    // A disabled component on a shown object gets created() but stays off until it is enabled.
    if (action == LifeAction::TurnOn && !c.enabled_) return false;
    const LifeStep s = step(c.state_, action);
    if (s.next == c.state_) return false;
    const bool wasOn = isOn(c);
    // Its timed steps end before its last hooks, so none resumes into a destroyed owner.
    if (action == LifeAction::Destroy) c.engine().routines().stopAll(c);
    c.state_ = s.next;
    // A listed component that stops running leaves an entry behind, so the lists are marked as
    // needing a prune.
    if ((c.tick_ & Component::kListed) && !keepsRunning(c)) c.engine().listsPruned_ = false;
    if (!wasOn && isOn(c)) {
        // Only a component that hasn't started waits for started(); one coming back from Stopped
        // is already Running. Turning off and on before the start adds a second entry, and the
        // later Start then does nothing.
        if (c.state_ == LifeState::Starting) c.engine().pendingStarts_.emplace_back(&c);
        list(c);
    }
    deliver(c, s.first);
    deliver(c, s.second);
    // Comes after the last hooks, so the component's life has not yet ended while they run.
    if (action == LifeAction::Destroy) c.life_.end();
    return true;
}

void Lifecycle::deliver(Component& c, Hook hook) {
    switch (hook) {
        case Hook::None:
            return;
        case Hook::Created:
            return guarded(c, "created", [&] { c.created(); });
        case Hook::Enabled:
            return guarded(c, "enabled", [&] { c.enabled(); });
        case Hook::Started:
            return guarded(c, "started", [&] { c.started(); });
        case Hook::Disabled:
            return guarded(c, "disabled", [&] { c.disabled(); });
        case Hook::Destroyed:
            return guarded(c, "destroyed", [&] { c.destroyed(); });
    }
}

// One flag covers both lists. A component turned off and on again before a prune still carries it,
// and so isn't entered twice.
void Lifecycle::list(Component& c) {
    if ((c.tick_ & Component::kListed) || (!wantsFrame(c) && !wantsPhysicsStep(c))) return;
    c.tick_ |= Component::kListed;
    if (wantsFrame(c)) c.engine().framing_.emplace_back(&c);
    if (wantsPhysicsStep(c)) c.engine().stepping_.emplace_back(&c);
}

void Lifecycle::attach(Component& c, GameObject& owner, std::string typeName) {
    // Only a made component knows which per-frame calls its type takes.
    if ((c.tick_ & Component::kMade) == 0)
        throw std::invalid_argument("a component is added as engine::makeComponent<T>() made it");
    c.owner_ = &owner;
    c.transform_ = &owner.transform();
    c.typeName_ = std::move(typeName);
}

// Walks by index and reads the size anew each time, because hooks may add components or children
// during the loop. An object's own components come before its children's.
void Lifecycle::shown(GameObject& object) {
    // Hooks may hide the object or its parents again; stop as soon as that happens.
    for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy(); ++i) {
        Component& c = *object.components_[i];
        if (destroyPending(c)) continue;
        // Does nothing for a component created earlier, so showing an object again delivers only
        // enabled().
        apply(c, LifeAction::Create);
        // Asked again because created() may just have hidden the object.
        if (object.activeInHierarchy()) apply(c, LifeAction::TurnOn);
    }
    for (std::size_t i = 0; i < object.children_.size() && object.activeInHierarchy(); ++i) {
        GameObject& child = *object.children_[i];
        // A child switched off itself stays hidden, along with everything below it.
        if (child.activeSelf_ && !child.destroyPending_) shown(child);
    }
}

void Lifecycle::hidden(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Done for components that are off as well, since TurnOff wouldn't apply to them.
        object.engine().routines().stopAll(c);
        apply(c, LifeAction::TurnOff);
    }
    // Children switched off themselves were not showing, so their subtrees are skipped.
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        if (object.children_[i]->activeSelf_) hidden(*object.children_[i]);
}

void Lifecycle::toggled(Component& c) {
    // On a hidden object nothing happens now; shown() later goes through apply(), which reads
    // `enabled_` then.
    if (!c.gameObject().activeInHierarchy()) return;
    apply(c, c.enabled_ ? LifeAction::TurnOn : LifeAction::TurnOff);
}

void Lifecycle::start(Component& c) { apply(c, LifeAction::Start); }

void Lifecycle::frame(Component& c) {
    guarded(c, "frame", [&] { c.frame(); });
}

void Lifecycle::physicsStep(Component& c) {
    guarded(c, "physicsStep", [&] { c.physicsStep(); });
}

void Lifecycle::triggerEntered(Component& c, Collider& other) {
    guarded(c, "triggerEntered", [&] { c.triggerEntered(other); });
}

void Lifecycle::contactBegan(Component& c, Collider& other) {
    guarded(c, "contactBegan", [&] { c.contactBegan(other); });
}

void Lifecycle::destroy(Component& c) { apply(c, LifeAction::Destroy); }

bool Lifecycle::queueDestroy(Component& c) { return apply(c, LifeAction::QueueDestroy); }

bool Lifecycle::wantsFrame(const Component& c) { return (c.tick_ & Component::kFrames) != 0; }
bool Lifecycle::wantsPhysicsStep(const Component& c) { return (c.tick_ & Component::kPhysicsSteps) != 0; }

// Includes QueuedOn: a component awaiting destruction still counts as on until it is turned off or
// destroyed.
bool Lifecycle::isOn(const Component& c) {
    return c.state_ == LifeState::Starting || c.state_ == LifeState::Running || c.state_ == LifeState::QueuedOn;
}

bool Lifecycle::destroyPending(const Component& c) {
    return c.state_ == LifeState::QueuedUncreated || c.state_ == LifeState::QueuedOff ||
           c.state_ == LifeState::QueuedOn;
}

// Unlike isOn(), leaves out QueuedOn, so queuing a component for destruction takes it off the
// per-frame lists.
bool Lifecycle::keepsRunning(const Component& c) {
    return c.state_ == LifeState::Starting || c.state_ == LifeState::Running;
}

bool Lifecycle::keepListed(Component& c) {
    const bool keep = keepsRunning(c) && (wantsFrame(c) || wantsPhysicsStep(c));
    // Clearing the flag lets list() enter the component again when it is next turned on.
    if (!keep) c.tick_ &= static_cast<std::uint8_t>(~Component::kListed);
    return keep;
}

}  // namespace engine
