#include "EntryPoints.h"

#include <charconv>

#include "ContentError.h"
#include "TypeRegistry.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace engine {

GameObject* RunningSceneContext::object(std::string_view path) const { return engine_.find(path); }

nlohmann::json valueFromText(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    if (text == "null") return nullptr;
    long long i = 0;
    auto ri = std::from_chars(text.data(), text.data() + text.size(), i);
    if (ri.ec == std::errc() && ri.ptr == text.data() + text.size()) return i;
    double d = 0;
    auto rd = std::from_chars(text.data(), text.data() + text.size(), d);
    if (rd.ec == std::errc() && rd.ptr == text.data() + text.size()) return d;
    return std::string(text);
}

namespace {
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

bool resolve(GameObject& target, std::string_view qualified, Target& out, std::string& error) {
    const auto dot = qualified.find('.');
    if (dot == std::string_view::npos) {
        error = "\"" + std::string(qualified) + "\" is not of the form Type.member";
        return false;
    }
    const std::string_view typeName = qualified.substr(0, dot);
    out.member = std::string(qualified.substr(dot + 1));
    out.component = target.componentByTypeName(typeName);
    if (out.component == nullptr) {
        error = "\"" + target.path() + "\" has no " + std::string(typeName);
        return false;
    }
    out.type = target.engine().types().find(typeName);
    return out.type != nullptr;
}

// Every object answers "GameObject.SetActive" with true or false, so that a control can show
// or hide a panel without a behaviour of its own.
constexpr std::string_view kSetActive = "GameObject.SetActive";

bool setActiveEntry(GameObject& target, const std::string* argument, std::string& error) {
    const nlohmann::json value = argument != nullptr ? valueFromText(*argument) : nlohmann::json();
    if (!value.is_boolean()) {
        error = std::string(kSetActive) + " takes true or false";
        return false;
    }
    target.setActive(value.get<bool>());
    return true;
}
}  // namespace

bool callEntryPoint(GameObject& target, std::string_view call, const std::string* argument, std::string& error,
                    const LoadContext* context) {
    if (call == kSetActive) return setActiveEntry(target, argument, error);
    Target t;
    if (!resolve(target, call, t, error)) return false;
    const EntryPointInfo* entry = t.type->entryPoint(t.member);
    if (entry == nullptr) {
        error = t.type->name + " has no entry point \"" + t.member + "\"";
        return false;
    }
    RunningSceneContext scene(target.engine());
    const LoadContext& ctx = context != nullptr ? *context : scene;
    try {
        if (argument != nullptr && entry->takesArgument) {
            withTypedText(*argument, [&](const nlohmann::json& arg) { entry->call(*t.component, &arg, ctx); });
        } else {
            entry->call(*t.component, nullptr, ctx);
        }
    } catch (const std::exception& e) {
        error = std::string(call) + " threw: " + e.what();
        return false;
    }
    return true;
}

bool setField(GameObject& target, std::string_view typeAndField, const std::string& value, std::string& error,
              const LoadContext* context) {
    Target t;
    if (!resolve(target, typeAndField, t, error)) return false;
    const FieldInfo* field = t.type->field(t.member);
    if (field == nullptr) {
        error = t.type->name + " has no field \"" + t.member + "\"";
        return false;
    }
    RunningSceneContext scene(target.engine());
    try {
        const LoadContext& ctx = context != nullptr ? *context : scene;
        withTypedText(value, [&](const nlohmann::json& v) { field->read(*t.component, v, ctx); });
    } catch (const std::exception& e) {
        error = std::string(typeAndField) + ": " + e.what();
        return false;
    }
    return true;
}

bool getField(GameObject& target, std::string_view typeAndField, std::string& value, std::string& error) {
    Target t;
    if (!resolve(target, typeAndField, t, error)) return false;
    const FieldInfo* field = t.type->field(t.member);
    if (field == nullptr) {
        error = t.type->name + " has no field \"" + t.member + "\"";
        return false;
    }
    value = field->print(*t.component);
    return true;
}

}  // namespace engine
