#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "LoadContext.h"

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
// point, a bad argument, or the call threw) returns false and says why in `error`.
bool callEntryPoint(GameObject& target, std::string_view call, const std::string* argument, std::string& error,
                    const LoadContext* context = nullptr);

// Writes the registered field "Type.field" of the behaviour on `target`.
bool setField(GameObject& target, std::string_view typeAndField, const std::string& value, std::string& error,
              const LoadContext* context = nullptr);
// Reads it as the driver prints it.
bool getField(GameObject& target, std::string_view typeAndField, std::string& value, std::string& error);

}  // namespace engine
