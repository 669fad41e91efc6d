#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Result.h"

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

    // The object (never null), or the reason there is none.
    engine::Result<engine::GameObject*> resolve(std::string_view path) const;

private:
    engine::Result<engine::GameObject*> base(std::string_view path) const;
    engine::Result<engine::GameObject*> follow(engine::GameObject& from, std::string_view typeAndField) const;

    engine::Engine& engine_;
};
