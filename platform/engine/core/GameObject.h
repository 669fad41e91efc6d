#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Component.h"
#include "Ref.h"
#include "platform/engine/math/Transform.h"

namespace engine {

class Engine;

// A named node of the scene tree. It owns its children and its components.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    // Counts every tag written on any object, so that a reader of tags can tell nothing changed.
    static std::uint64_t tagWrites();
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Shown: active itself and all its parents.
    bool activeInHierarchy() const;
    void setActive(bool on);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(std::string_view name) const;
    // "A/B" below this object.
    GameObject* findChild(std::string_view path) const;
    // Names from the root down, joined by "/".
    std::string path() const;
    // This object is `ancestor` or lies somewhere below it.
    bool isWithin(const GameObject& ancestor) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = makeComponent<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component), typeid(T));
        return ref;
    }
    // One made by makeComponent (the type registry's are); any other is refused.
    Component& addComponent(std::unique_ptr<Component> component);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !destroyPending(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !destroyPending(*c)) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeHidden = false) const {
        if (!includeHidden && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& c : children_)
            if (T* t = c->getComponentInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    Component* componentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool isDestroyPending() const { return destroyPending_; }
    std::weak_ptr<const void> lifeToken() const { return life_.watch(); }

private:
    friend class Engine;
    friend class Lifecycle;
    friend class ObjectBuilder;

    void attach(std::unique_ptr<Component> component, const std::type_info& type);
    // Queued for destruction: no longer found.
    static bool destroyPending(const Component& component);

    Engine& engine_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool live_ = false;  // part of the running scene (the root was adopted)
    GameObject* parent_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_;
};

}  // namespace engine
