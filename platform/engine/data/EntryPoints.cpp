/*
 * Reaches components by text: a "Type.member" name is split, the component is looked up on the
 * object and its type in the engine's registry, and the entry point is called or the field written
 * or printed through what that type has registered. Arguments and values arrive as bare words,
 * become JSON and go on with a LoadContext, which is the running scene when the caller gives none.
 * Failed lookups come back as a Result with a message, and so do standard exceptions from a call
 * or a write.
 */
#include "EntryPoints.h"

#include <charconv>

#include "ContentError.h"
#include "TypeRegistry.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace engine {

// A null result is turned into a "no object at path" error by readObjectPath.
GameObject* RunningSceneContext::object(std::string_view path) const { return engine_.find(path); }

nlohmann::json valueFromText(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    if (text == "null") return nullptr;
    // Integers go first, because FieldCodec<int> refuses a floating 25.0. Each try must use up the
    // whole text: "25" gives the integer 25, "7.5" stops at the dot and becomes a double, "12abc"
    // fails both and stays text.
    long long i = 0;
    auto ri = std::from_chars(text.data(), text.data() + text.size(), i);
    if (ri.ec == std::errc() && ri.ptr == text.data() + text.size()) return i;
    double d = 0;
    auto rd = std::from_chars(text.data(), text.data() + text.size(), d);
    if (rd.ec == std::errc() && rd.ptr == text.data() + text.size()) return d;
    return std::string(text);
}

namespace {
// Both pointers are borrowed, from the object and from the registry, and neither is null once
// resolve succeeds.
struct Target {
    Component* component = nullptr;
    const TypeInfo* type = nullptr;
    std::string member;
};

// A bare word is tried as the value it looks like (a number, true), then as a text,
// so that a text field can be given "25". Only a value the member cannot take is tried
// again: an error of the entry point's own work is not.
template <class F>
void withTypedText(const std::string& text, F&& use) {
    const nlohmann::json typed = valueFromText(text);
    if (typed.is_string()) return use(typed);
    try {
        use(typed);
    } catch (const ArgumentError&) {
        use(nlohmann::json(text));
    }
}

Result<Target> resolve(GameObject& target, std::string_view qualified) {
    // The first dot splits, so "A.b.c" means member "b.c" of type "A". The member itself is not
    // checked here, since callers look it up as a field or as an entry point.
    const auto dot = qualified.find('.');
    if (dot == std::string_view::npos) return fail("\"" + std::string(qualified) + "\" is not of the form Type.member");
    const std::string_view typeName = qualified.substr(0, dot);
    Target out;
    out.member = std::string(qualified.substr(dot + 1));
    out.component = target.componentByTypeName(typeName);
    if (out.component == nullptr) return fail("\"" + target.path() + "\" has no " + std::string(typeName));
    out.type = target.engine().types().find(typeName);
    if (out.type == nullptr) return fail(std::string(typeName) + " is not a registered type");
    return out;
}

Result<const FieldInfo*> fieldOf(const Target& t) {
    const FieldInfo* field = t.type->field(t.member);
    if (field == nullptr) return fail(t.type->name + " has no field \"" + t.member + "\"");
    return field;
}

// Every object answers "GameObject.SetActive" with true or false, so that a control can show
// or hide a panel without a behaviour of its own.
constexpr std::string_view kSetActive = "GameObject.SetActive";

Result<void> setActiveEntry(GameObject& target, const std::string* argument) {
    // A missing argument becomes JSON null and is refused like any other value that is not a
    // boolean.
    const nlohmann::json value = argument != nullptr ? valueFromText(*argument) : nlohmann::json();
    if (!value.is_boolean()) return fail(std::string(kSetActive) + " takes true or false");
    target.setActive(value.get<bool>());
    return {};
}
}  // namespace

Result<void> callEntryPoint(GameObject& target, std::string_view call, const std::string* argument,
                            const LoadContext* context) {
    // Comes before resolve, which would look for a component named "GameObject" on the target.
    if (call == kSetActive) return setActiveEntry(target, argument);
    const auto t = resolve(target, call);
    if (!t) return fail(t.error());
    const EntryPointInfo* entry = t->type->entryPoint(t->member);
    if (entry == nullptr) return fail(t->type->name + " has no entry point \"" + t->member + "\"");
    RunningSceneContext scene(target.engine());
    const LoadContext& ctx = context != nullptr ? *context : scene;
    try {
        // An argument for an entry point that takes none is dropped. In the other direction, an
        // entry point that takes one but is given none is called with a null pointer.
        if (argument != nullptr && entry->takesArgument) {
            withTypedText(*argument, [&](const nlohmann::json& arg) { entry->call(*t->component, &arg, ctx); });
        } else {
            entry->call(*t->component, nullptr, ctx);
        }
    } catch (const std::exception& e) {
        return fail(std::string(call) + " threw: " + e.what());
    }
    return {};
}

Result<void> setField(GameObject& target, std::string_view typeAndField, const std::string& value,
                      const LoadContext* context) {
    const auto t = resolve(target, typeAndField);
    if (!t) return fail(t.error());
    const auto field = fieldOf(*t);
    if (!field) return fail(field.error());
    RunningSceneContext scene(target.engine());
    try {
        const LoadContext& ctx = context != nullptr ? *context : scene;
        // The codec writes straight into the live component, so the new value is in place when
        // this returns.
        withTypedText(value, [&](const nlohmann::json& v) { (*field)->read(*t->component, v, ctx); });
    } catch (const std::exception& e) {
        return fail(std::string(typeAndField) + ": " + e.what());
    }
    return {};
}

Result<std::string> getField(GameObject& target, std::string_view typeAndField) {
    const auto t = resolve(target, typeAndField);
    if (!t) return fail(t.error());
    const auto field = fieldOf(*t);
    if (!field) return fail(field.error());
    return (*field)->print(*t->component);
}

}  // namespace engine
