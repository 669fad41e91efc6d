#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LoadContext.h"

namespace engine {

class Component;
class Engine;
class GameObject;
struct TypeInfo;

// Builds object trees from authored data in two passes: first every object and
// component, then every field, so that a field may refer to any object of the same
// scene or template copy. No hook runs here; the engine runs them after adoption.
//
// Object form: { "name", "tag"?, "active"?, "position"?, "rotation"? (Euler degrees),
//                "scale"?, "components"?: [ { "type", "enabled"?, FIELD: VALUE ... } ] (a
//                component with a field named "type" gives its own type as "component"),
//                "children"?: [...], "template"?: NAME (a copy of that template, whose
//                name, transform and active flag this object's keys override) }
class ObjectBuilder {
public:
    ObjectBuilder(Engine& engine, std::string file);
    ~ObjectBuilder();

    // The key of a component entry that names its type: "type", or "component" for a
    // component with a field of its own named "type".
    static const char* typeKeyOf(const nlohmann::json& entry) {
        return entry.is_object() && entry.contains("component") ? "component" : "type";
    }

    std::unique_ptr<GameObject> build(const nlohmann::json& object);
    // Sets the fields of everything built so far. Paths in scene objects resolve through
    // `sceneContext`; paths in template copies resolve from the copy's root.
    void applyFields(const LoadContext& sceneContext);

private:
    struct PendingFields {
        Component* component;
        const TypeInfo* type;
        nlohmann::json fields;
        std::string objectPath;
        std::string file;
        GameObject* templateRoot;
    };

    std::unique_ptr<GameObject> buildObject(const nlohmann::json& object, GameObject* parent, const std::string& file,
                                            GameObject* templateRoot, const std::string& pathPrefix);
    void addComponents(GameObject& target, const nlohmann::json& list, const std::string& file,
                       GameObject* templateRoot, const std::string& objectPath);
    void applyTransform(GameObject& target, const nlohmann::json& object, const std::string& where);

    Engine& engine_;
    std::string file_;
    std::vector<PendingFields> pending_;
    // The templates being copied, outermost first, and how deep the object being built is;
    // a failed build throws and the builder is not used again.
    std::vector<std::string> templateChain_;
    int depth_ = 0;
};

// Resolves paths from the root of one template copy: "" or "." is the root itself.
class TemplateContext : public LoadContext {
public:
    TemplateContext(Engine& engine, GameObject& root) : engine_(engine), root_(root) {}
    GameObject* object(std::string_view path) const override;
    Engine& engine() const override { return engine_; }

private:
    Engine& engine_;
    GameObject& root_;
};

}  // namespace engine
