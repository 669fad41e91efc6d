#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "LoadContext.h"
#include "platform/engine/core/Result.h"

namespace engine {

class Component;
class GameObject;

// Resolves object paths in the running scene ("A/B/C" from a root, kept objects included).
class RunningSceneContext : public LoadContext {
public:
    explicit RunningSceneContext(Engine& engine) : engine_(engine) {}
    GameObject* object(std::string_view path) const override;
    Engine& engine() const override { return engine_; }

private:
    Engine& engine_;
};

// A typed value from a bare word: numbers and true/false as such, anything else as text.
nlohmann::json valueFromText(std::string_view text);

// Calls "Type.method" on the behaviour of that type on `target`, or shows or hides `target`
// for "GameObject.SetActive" with true or false. On failure (no such behaviour or entry
// point, a bad argument, or the call threw) says why.
Result<void> callEntryPoint(GameObject& target, std::string_view call, const std::string* argument,
                            const LoadContext* context = nullptr);

// Writes the registered field "Type.field" of the behaviour on `target`.
Result<void> setField(GameObject& target, std::string_view typeAndField, const std::string& value,
                      const LoadContext* context = nullptr);
// Reads it as the driver prints it.
Result<std::string> getField(GameObject& target, std::string_view typeAndField);

}  // namespace engine
