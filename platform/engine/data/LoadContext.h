#pragma once

#include <string>
#include <string_view>

namespace engine {

class Engine;
class GameObject;

// How the object paths in authored values are resolved: from the scene's roots when a
// scene is read, from the copy's root when a template is placed, from the whole running
// scene when the driver writes a field.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual GameObject* object(std::string_view path) const = 0;
    virtual Engine& engine() const = 0;
};

}  // namespace engine
