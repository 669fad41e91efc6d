#pragma once

// Engine-private: behaviours and the game reach the lifecycle only through the hooks
// they override. The order the engine runs them in is written down in Engine.h.

#include <cstdint>
#include <string>

namespace engine {

class Collider;
class Component;
class GameObject;

// Where a component is in its life. Only the engine moves it, one action at a time.
enum class LifeState : std::uint8_t {
    Attached,         // on an object; created() not yet delivered
    Created,          // created(); never turned on since, or turned off before started()
    Starting,         // on: enabled() delivered, started() still to come
    Running,          // on and started
    Stopped,          // off again after it was started
    QueuedUncreated,  // destruction queued for the end of the frame, never created
    QueuedOff,        // destruction queued, off
    QueuedOn,         // destruction queued, still on until then
    Destroyed,
};

enum class LifeAction : std::uint8_t { Create, TurnOn, TurnOff, Start, QueueDestroy, Destroy };

enum class Hook : std::uint8_t { None, Created, Enabled, Started, Disabled, Destroyed };

// What an action does in a state: the next state and the hooks delivered, in order.
// An action that does not apply leaves the state as it is and delivers nothing.
struct LifeStep {
    LifeState next;
    Hook first = Hook::None;
    Hook second = Hook::None;
};

// Delivers the lifecycle hooks. Every hook call goes through here so that a hook that
// throws is logged and the engine goes on.
class Lifecycle {
public:
    static LifeStep step(LifeState state, LifeAction action);
    static LifeState state(const Component& c);
    // Moves `c` by one action and delivers the hooks; false when the action did not apply.
    static bool apply(Component& c, LifeAction action);

    static void attach(Component& c, GameObject& owner, std::string typeName);
    // `object` has just become shown (or was built shown): created() and enabled() down its tree.
    static void shown(GameObject& object);
    // `object` has just become hidden: disabled() down its tree, and its routines end.
    static void hidden(GameObject& object);
    static void toggled(Component& c);

    static void start(Component& c);
    static void frame(Component& c);
    static void physicsStep(Component& c);
    static void triggerEntered(Component& c, Collider& other);
    static void contactBegan(Component& c, Collider& other);
    // Only for the engine's own destruction pass: others queue it through Engine::destroy().
    static void destroy(Component& c);
    // False when it was queued already or is gone.
    static bool queueDestroy(Component& c);

    static bool wantsFrame(const Component& c);
    static bool wantsPhysicsStep(const Component& c);
    static bool isOn(const Component& c);
    static bool destroyPending(const Component& c);
    // Whether it stays on the per-frame list; clears its listing when not.
    static bool keepListed(Component& c);

private:
    // Started or about to be: what keeps a component on the per-frame lists.
    static bool keepsRunning(const Component& c);
    static void deliver(Component& c, Hook hook);
    static void list(Component& c);
    template <class F>
    static void guarded(Component& c, const char* hook, F&& call);
};

}  // namespace engine
