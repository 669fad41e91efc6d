#pragma once

namespace engine {

class Collider;
class Component;
class GameObject;

// Delivers the lifecycle hooks. Every hook call goes through here so that a hook that
// throws is logged and the engine goes on.
class Lifecycle {
public:
    // `object` has just become shown (or was built shown): created() and enabled() down its tree.
    static void shown(GameObject& object);
    // `object` has just become hidden: disabled() down its tree, and its routines end.
    static void hidden(GameObject& object);
    static void toggled(Component& component);

    static void start(Component& c);
    static void frame(Component& c);
    static void physicsStep(Component& c);
    static void triggerEntered(Component& c, Collider& other);
    static void contactBegan(Component& c, Collider& other);
    // disabled() if it was on, then destroyed().
    static void destroy(Component& c);

    static bool wantsFrame(const Component& c);
    static bool wantsPhysicsStep(const Component& c);
    static bool isOn(const Component& c);
    static bool destroyPending(const Component& c);
    static void markDestroyPending(Component& c);
    // Whether it stays on the per-frame list; clears its listing when not.
    static bool keepListed(Component& c);

private:
    static void turnOn(Component& c);
    static void turnOff(Component& c);
    template <class F>
    static void guarded(Component& c, const char* hook, F&& call);
};

}  // namespace engine
