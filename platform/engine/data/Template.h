#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "TemplateRef.h"
#include "platform/engine/math/Quat.h"
#include "platform/engine/math/Vec3.h"

namespace engine {

// An authored object tree that can be copied into the scene ("prefab"). Read once
// from content/templates/NAME.json; a grid-written level is expanded on reading.
class Template {
public:
    Template(std::string name, nlohmann::json root, std::string file)
        : name_(std::move(name)), root_(std::move(root)), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return root_; }
    const std::string& file() const { return file_; }
    Vec3 position() const;
    Quat rotation() const;

private:
    std::string name_;
    nlohmann::json root_;
    std::string file_;
};

}  // namespace engine
