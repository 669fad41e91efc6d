#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Ref.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;
enum class LifeState : std::uint8_t;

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
    virtual void frame();
    virtual void physicsStep();
    virtual void triggerEntered(Collider& /*other*/) {}
    virtual void contactBegan(Collider& /*other*/) {}
    virtual void enabled() {}
    virtual void disabled() {}
    virtual void destroyed() {}

private:
    friend class Lifecycle;

    // The per-frame calls it takes: the base frame() and physicsStep() opt out.
    enum TickBits : std::uint8_t { kNoFrame = 1, kNoPhysics = 2, kListed = 4 };

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, asked for on every move
    std::string typeName_;
    LifeToken life_;
    bool enabled_ = true;
    LifeState state_{};  // moved by the engine alone, one action at a time
    std::uint8_t tick_ = 0;
};

}  // namespace engine
