/*
 * Walks a driver path from left to right. The part before the first '>' finds an object by tag,
 * type or scene path; each later part reads a reference field on the object found so far. The
 * first step that fails ends the walk, and its reason becomes the result.
 */
#include "app/ObjectPath.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/EntryPoints.h"

namespace {
constexpr std::string_view kTag = "tag:";
constexpr std::string_view kType = "type:";
}  // namespace

engine::Result<engine::GameObject*> ObjectPath::resolve(std::string_view path) const {
    // Without a '>' arrow is npos, so base() gets the whole path and the loop is skipped.
    std::size_t arrow = path.find('>');
    auto object = base(path.substr(0, arrow));
    while (object && arrow != std::string_view::npos) {
        const std::size_t next = path.find('>', arrow + 1);
        // For "A>T.f>U.g" arrow is 1 and next is 5, which cuts 3 characters, "T.f"; the last step
        // takes the rest, "U.g".
        object = follow(**object, path.substr(arrow + 1, next == std::string_view::npos ? next : next - arrow - 1));
        arrow = next;
    }
    return object;
}

engine::Result<engine::GameObject*> ObjectPath::base(std::string_view path) const {
    if (path.starts_with(kTag)) {
        const std::string_view tag = path.substr(kTag.size());
        if (engine::GameObject* found = engine_.findWithTag(tag)) return found;
        return engine::fail("no shown object has the tag \"" + std::string(tag) + "\"");
    }
    if (path.starts_with(kType)) {
        const std::string_view type = path.substr(kType.size());
        if (engine::Component* c = engine_.findComponentByTypeName(type)) return &c->gameObject();
        return engine::fail("no shown object carries a " + std::string(type));
    }
    // An empty path fails here without asking the engine.
    if (engine::GameObject* found = path.empty() ? nullptr : engine_.find(path)) return found;
    return engine::fail("no object \"" + std::string(path) + "\" in scene \"" + engine_.sceneName() + "\"");
}

// A reference field prints as the path of the object it points at, "null" when unset.
engine::Result<engine::GameObject*> ObjectPath::follow(engine::GameObject& from, std::string_view typeAndField) const {
    const auto target = engine::getField(from, typeAndField);
    if (!target) return engine::fail(target.error());
    const std::string where = std::string(typeAndField) + " of \"" + from.path() + "\"";
    if (*target == "null") return engine::fail(where + " refers to no object");
    // The field gives text, not a pointer, so the object is looked up again by that path.
    if (engine::GameObject* found = engine_.find(*target)) return found;
    return engine::fail(where + " is \"" + *target + "\", which names no object");
}
