/*
 * Keeps visibility, lookup and component attachment in step with the lifecycle hooks. Visibility
 * is worked out by walking up the parents on each query, so nothing cached needs refreshing when
 * an ancestor is toggled. setActive() and attach() call the shown and hidden hooks only for
 * objects the engine has adopted, which lets a tree be built before any hook runs. Name lookups
 * pass over children and components queued for destruction.
 */
#include "GameObject.h"

#include "Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/internal/Lifecycle.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

namespace {
std::uint64_t& tagWriteCount() {
    static std::uint64_t count = 0;
    return count;
}
}  // namespace

void GameObject::setTag(std::string tag) {
    tag_ = std::move(tag);
    // Rises even when the same tag is written again, so a changed count means a write, not
    // necessarily a different tag.
    ++tagWriteCount();
}

std::uint64_t GameObject::tagWrites() { return tagWriteCount(); }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    // Under a hidden parent only the flag changes, because the object stays hidden either way.
    const bool parentShown = parent_ == nullptr || parent_->activeInHierarchy();
    activeSelf_ = on;
    // Objects still being built (not yet adopted) get their hooks on adoption.
    if (!parentShown || !engine_.isAdopted(*this)) return;
    if (on)
        Lifecycle::shown(*this);
    else
        Lifecycle::hidden(*this);
}

GameObject* GameObject::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name && !c->destroyPending_) return c.get();
    return nullptr;
}

bool GameObject::isWithin(const GameObject& ancestor) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at != nullptr) {
        const auto slash = path.find('/');
        at = at->child(path.substr(0, slash));
        // For "A/B" the first pass finds A and leaves "B"; the second finds B and empties the
        // path. A miss ends the loop with null, and an empty path yields this object.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const { return parent_ != nullptr ? parent_->path() + "/" + name_ : name_; }

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    // Bound before the move, because typeid needs the object itself to read its dynamic type.
    const Component& c = *component;
    attach(std::move(component), typeid(c));
    return *components_.back();
}

void GameObject::attach(std::unique_ptr<Component> component, const std::type_info& type) {
    const TypeInfo* info = engine_.types().find(std::type_index(type));
    Lifecycle::attach(*component, *this, info != nullptr ? info->name : std::string());
    components_.push_back(std::move(component));
    // Added to a live, shown object: its hooks run at once, like a placed copy's.
    if (engine_.isAdopted(*this) && activeInHierarchy()) Lifecycle::shown(*this);
}

bool GameObject::destroyPending(const Component& component) { return Lifecycle::destroyPending(component); }

Component* GameObject::componentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->typeName() == typeName && !destroyPending(*c)) return c.get();
    return nullptr;
}

}  // namespace engine
