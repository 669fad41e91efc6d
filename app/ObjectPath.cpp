#include "app/ObjectPath.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/EntryPoints.h"

namespace {
constexpr std::string_view kTag = "tag:";
constexpr std::string_view kType = "type:";
}  // namespace

engine::GameObject* ObjectPath::resolve(std::string_view path, std::string& error) const {
    std::size_t arrow = path.find('>');
    engine::GameObject* object = base(path.substr(0, arrow), error);
    while (object != nullptr && arrow != std::string_view::npos) {
        const std::size_t next = path.find('>', arrow + 1);
        object =
            follow(*object, path.substr(arrow + 1, next == std::string_view::npos ? next : next - arrow - 1), error);
        arrow = next;
    }
    return object;
}

engine::GameObject* ObjectPath::base(std::string_view path, std::string& error) const {
    engine::GameObject* found = nullptr;
    if (path.starts_with(kTag)) {
        found = engine_.findWithTag(path.substr(kTag.size()));
        if (found == nullptr) error = "no shown object has the tag \"" + std::string(path.substr(kTag.size())) + "\"";
    } else if (path.starts_with(kType)) {
        engine::Component* c = engine_.findComponentByTypeName(path.substr(kType.size()));
        found = c != nullptr ? &c->gameObject() : nullptr;
        if (found == nullptr) error = "no shown object carries a " + std::string(path.substr(kType.size()));
    } else {
        found = path.empty() ? nullptr : engine_.find(path);
        if (found == nullptr)
            error = "no object \"" + std::string(path) + "\" in scene \"" + engine_.sceneName() + "\"";
    }
    return found;
}

// A reference field prints as the path of the object it points at, "null" when unset.
engine::GameObject* ObjectPath::follow(engine::GameObject& from, std::string_view typeAndField,
                                       std::string& error) const {
    const auto field = engine::getField(from, typeAndField);
    if (!field) {
        error = field.error();
        return nullptr;
    }
    const std::string& target = *field;
    const std::string where = std::string(typeAndField) + " of \"" + from.path() + "\"";
    if (target == "null") {
        error = where + " refers to no object";
        return nullptr;
    }
    engine::GameObject* found = engine_.find(target);
    if (found == nullptr) error = where + " is \"" + target + "\", which names no object";
    return found;
}
