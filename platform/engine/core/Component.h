#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Ref.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;
enum class LifeState : std::uint8_t;

class Component;

// Makes a component. Whether it takes frames and physics steps comes from its type: it does
// when T overrides frame() or physicsStep() (itself or through a base), so an override may
// call the base's freely. Objects make theirs through this (GameObject::addComponent<T>,
// the type registry).
template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args);

// Something attached to an object. Behaviours, colliders, bodies and UI elements are
// all components. The engine drives the lifecycle (see Engine.h for the order); a
// component only overrides the hooks it needs, and only components that override
// frame() or physicsStep() are called every frame or step.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return *transform_; }
    Engine& engine() const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an object that is shown (itself and all its parents).
    bool isActiveAndEnabled() const;

    // The registered type name ("GameManager", "Text"); empty for unregistered types.
    const std::string& typeName() const { return typeName_; }
    std::weak_ptr<const void> lifeToken() const { return life_.watch(); }

protected:
    Component() = default;

    virtual void created() {}
    virtual void started() {}
    virtual void frame() {}
    virtual void physicsStep() {}
    virtual void triggerEntered(Collider& /*other*/) {}
    virtual void contactBegan(Collider& /*other*/) {}
    virtual void enabled() {}
    virtual void disabled() {}
    virtual void destroyed() {}

private:
    friend class Lifecycle;
    template <class T, class... Args>
    friend std::unique_ptr<T> makeComponent(Args&&... args);

    // The per-frame calls it takes (from its type), whether it is on the engine's ticking
    // list, and whether makeComponent made it.
    enum TickBits : std::uint8_t { kFrames = 1, kPhysicsSteps = 2, kListed = 4, kMade = 8 };

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, asked for on every move
    std::string typeName_;
    LifeToken life_;
    bool enabled_ = true;
    LifeState state_{};  // moved by the engine alone, one action at a time
    std::uint8_t tick_ = 0;
};

namespace detail {
// Looks at a component type's hooks from a class derived from it, where protected ones are
// in reach: a hook's address has the type of the class that declares it.
template <class T>
struct HookProbe : T {
    static constexpr bool frames() { return !std::is_same_v<decltype(&HookProbe::frame), void (Component::*)()>; }
    static constexpr bool physicsSteps() {
        return !std::is_same_v<decltype(&HookProbe::physicsStep), void (Component::*)()>;
    }
};
}  // namespace detail

template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "a component type derives from engine::Component");
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Component& c = *made;
    c.tick_ = Component::kMade | (detail::HookProbe<T>::frames() ? Component::kFrames : 0) |
              (detail::HookProbe<T>::physicsSteps() ? Component::kPhysicsSteps : 0);
    return made;
}

}  // namespace engine
