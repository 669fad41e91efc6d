/*
 * Moves components through their hooks from created to destroyed, keeping the progress in flags on
 * each component. shown() walks a tree downwards and passes each component to turnOn(), which
 * queues it for start() and for the engine's ticking list; hidden() and destroy() go back through
 * turnOff(). The created, on and started flags change before their hook is called, so a hook that
 * leads back into this code finds the new state and is not run twice.
 */
#include "Lifecycle.h"

#include <exception>
#include <string>

#include "Behaviour.h"
#include "Engine.h"
#include "GameObject.h"
#include "RoutineScheduler.h"

namespace engine {

// A hook that throws leaves the flags as they were set, so a failed started() is not tried again.
template <class F>
void Lifecycle::guarded(Component& c, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        c.engine().reportError(std::string(c.typeName().empty() ? "component" : c.typeName()) + "." + hook + " on \"" +
                               c.gameObject().path() + "\" threw: " + e.what());
    } catch (...) {
        c.engine().reportError(std::string(c.typeName()) + "." + hook + " on \"" + c.gameObject().path() +
                               "\" threw an unknown exception");
    }
}

void Lifecycle::turnOn(Component& c) {
    if (c.on_ || !c.enabled_ || c.destroyPending_) return;
    c.on_ = true;
    Engine& e = c.engine();
    // Turning off and on before the start comes due can queue it twice; start() ignores the second
    // entry.
    if (!c.startedDone_) e.pendingStarts_.emplace_back(&c);
    // listed_ outlives turnOff() until keepListed() clears it, so a component that is back on by
    // then gets no second entry.
    if (!c.listed_ && (!(c.noTick_ & Component::kNoFrame) || !(c.noTick_ & Component::kNoPhysics))) {
        c.listed_ = true;
        e.ticking_.emplace_back(&c);
    }
    guarded(c, "enabled", [&] { c.enabled(); });
}

void Lifecycle::turnOff(Component& c) {
    if (!c.on_) return;
    c.on_ = false;
    guarded(c, "disabled", [&] { c.disabled(); });
}

void Lifecycle::shown(GameObject& object) {
    // Hooks may hide the object or its parents again; stop as soon as that happens.
    for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyPending_) continue;
        if (!c.createdDone_) {
            c.createdDone_ = true;
            guarded(c, "created", [&] { c.created(); });
        }
        // created() may have hidden the object. Then enabled() waits for the next shown(), which
        // passes over created() by its flag.
        if (object.activeInHierarchy()) turnOn(c);
    }
    for (std::size_t i = 0; i < object.children_.size() && object.activeInHierarchy(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_ && !child.destroyPending_) shown(child);
    }
}

void Lifecycle::hidden(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Comes before turnOff() and does not depend on it: routines end even for a component that
        // is already off.
        object.engine().routines().stopAll(c);
        turnOff(c);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        if (object.children_[i]->activeSelf_) hidden(*object.children_[i]);
}

void Lifecycle::toggled(Component& c) {
    // Otherwise the change stays in enabled_ alone, and shown() acts on it later through turnOn().
    if (!c.createdDone_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_)
        turnOn(c);
    else
        turnOff(c);
}

void Lifecycle::start(Component& c) {
    // A component that went off before its start came due keeps startedDone_ false, so the next
    // turnOn() queues it again.
    if (c.startedDone_ || !c.on_ || c.destroyPending_) return;
    c.startedDone_ = true;
    guarded(c, "started", [&] { c.started(); });
}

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

void Lifecycle::destroy(Component& c) {
    c.engine().routines().stopAll(c);
    turnOff(c);
    // A component that was never shown had no created(), so it gets no destroyed() either.
    if (c.createdDone_) guarded(c, "destroyed", [&] { c.destroyed(); });
    c.life_.end();
}

bool Lifecycle::wantsFrame(const Component& c) { return !(c.noTick_ & Component::kNoFrame); }
bool Lifecycle::wantsPhysicsStep(const Component& c) { return !(c.noTick_ & Component::kNoPhysics); }
bool Lifecycle::isOn(const Component& c) { return c.on_; }
bool Lifecycle::destroyPending(const Component& c) { return c.destroyPending_; }
bool Lifecycle::keepListed(Component& c) {
    const bool keep = c.on_ && !c.destroyPending_ && (wantsFrame(c) || wantsPhysicsStep(c));
    if (!keep) c.listed_ = false;
    return keep;
}
void Lifecycle::markDestroyPending(Component& c) { c.destroyPending_ = true; }

}  // namespace engine
