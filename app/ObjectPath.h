#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Finds the object a driver path names in the running scene:
//   A/B/C         from a scene root (objects kept across scenes included, hidden ones too)
//   tag:NAME      the first shown object with that tag
//   type:NAME     the first shown object carrying a component of that registered type
//   P>Type.field  the object that the reference field of Type on P points at; such steps
//                 chain left to right ("Game Manager>GameManager.btnHelp>ButtonAction.label")
class ObjectPath {
public:
    explicit ObjectPath(engine::Engine& engine) : engine_(engine) {}

    // The object, or nullptr with the reason in `error`.
    engine::GameObject* resolve(std::string_view path, std::string& error) const;

private:
    engine::GameObject* base(std::string_view path, std::string& error) const;
    engine::GameObject* follow(engine::GameObject& from, std::string_view typeAndField, std::string& error) const;

    engine::Engine& engine_;
};
