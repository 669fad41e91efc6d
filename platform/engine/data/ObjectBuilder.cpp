/*
 * Turns authored JSON into GameObject trees by recursion, sending template copies through the same
 * buildObject as ordinary objects. Each call creates the object, then its components, then its
 * children, while addComponents queues the field values in pending_ with the component they belong
 * to. applyFields works through that queue once building is done, when the objects a field may
 * point to exist. Bad input throws ContentError carrying the file and object path. The recursion
 * shares templateChain_ and depth_, which are wound back only when a call succeeds.
 */
#include "ObjectBuilder.h"

#include "ContentError.h"
#include "ContentLibrary.h"
#include "TypeRegistry.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace engine {

namespace {
// A key outside this list is an error, so a misspelt "postion" stops the load instead of being
// ignored. A new object key must be added here as well as read below.
const std::vector<std::string> kObjectKeys = {"name",  "tag",        "active",   "position", "rotation",
                                              "scale", "components", "children", "template"};

// Far deeper than any authored tree, shallow enough for every recursive walk of one.
constexpr int kMaxObjectDepth = 64;

// For the chain A, B and the repeated name A this gives "A -> B -> A".
std::string chainText(const std::vector<std::string>& chain, const std::string& last) {
    std::string out;
    for (const auto& name : chain) out += name + " -> ";
    return out + last;
}

// The key must be present, since a const JSON lookup of a missing key is undefined; callers test
// contains first. Integers count as numbers, so [1, 2.5, 0] is accepted.
Vec3 vec3At(const nlohmann::json& j, const std::string& where, const char* key) {
    const auto& v = j[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw ContentError(where + ": \"" + key + "\" must be [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}
}  // namespace

GameObject* TemplateContext::object(std::string_view path) const {
    if (path.empty() || path == ".") return &root_;
    return root_.findChild(path);
}

ObjectBuilder::ObjectBuilder(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}
ObjectBuilder::~ObjectBuilder() = default;

// May be called several times before applyFields; the queued fields of each tree add up in
// pending_.
std::unique_ptr<GameObject> ObjectBuilder::build(const nlohmann::json& object) {
    return buildObject(object, nullptr, file_, nullptr, "");
}

// Touches only what the keys name, which is what lets a placed template keep its own values. A
// template with position [1, 0, 0] and scale [2, 2, 2], placed with position [5, 0, 0], ends at
// [5, 0, 0] with scale [2, 2, 2].
void ObjectBuilder::applyTransform(GameObject& target, const nlohmann::json& object, const std::string& where) {
    Transform& t = target.transform();
    if (object.contains("position")) t.setLocalPosition(vec3At(object, where, "position"));
    if (object.contains("rotation")) t.setLocalRotation(Quat::fromEuler(vec3At(object, where, "rotation")));
    if (object.contains("scale")) t.setLocalScale(vec3At(object, where, "scale"));
    if (object.contains("tag")) {
        if (!object["tag"].is_string()) throw ContentError(where + ": \"tag\" must be a text");
        target.setTag(object["tag"].get<std::string>());
    }
    if (object.contains("active")) {
        if (!object["active"].is_boolean()) throw ContentError(where + ": \"active\" must be true or false");
        target.activeSelf_ = object["active"].get<bool>();
    }
}

// The path and file serve error messages: "Gun" under "Player" becomes "Player/Gun". Inside a
// template both start afresh, so an error there names the template's own file and a path from its
// root.
std::unique_ptr<GameObject> ObjectBuilder::buildObject(const nlohmann::json& object, GameObject* parent,
                                                       const std::string& file, GameObject* templateRoot,
                                                       const std::string& pathPrefix) {
    if (!object.is_object() || !object.contains("name") || !object["name"].is_string())
        throw ContentError(file + ": " + (pathPrefix.empty() ? "<root>" : pathPrefix) + ": an object needs a \"name\"");
    const std::string name = object["name"].get<std::string>();
    const std::string path = pathPrefix.empty() ? name : pathPrefix + "/" + name;
    const std::string where = file + ": " + path;
    // Counted across template copies, which a single file's nesting limit cannot see.
    if (depth_ >= kMaxObjectDepth)
        throw ContentError(where + ": objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    // 64 levels pass and the next one throws. An object placing a template takes one level and the
    // template's root another, so the template's children sit two levels below the placing
    // object's depth.
    ++depth_;
    for (const auto& [key, value] : object.items())
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end())
            throw ContentError(where + ": unknown key \"" + key + "\"");

    std::unique_ptr<GameObject> result;
    if (object.contains("template")) {
        if (!object["template"].is_string()) throw ContentError(where + ": \"template\" must be a template name");
        const std::string templateName = object["template"].get<std::string>();
        // The chain holds only templates still being copied, so placing the same template twice
        // side by side is allowed, while a template reached again from within itself would recurse
        // without end.
        if (std::find(templateChain_.begin(), templateChain_.end(), templateName) != templateChain_.end())
            throw ContentError(where + ": template \"" + templateName +
                               "\" contains itself: " + chainText(templateChain_, templateName));
        const Template* found = nullptr;
        try {
            found = &engine_.content().templ(templateName);
        } catch (const ContentError& e) {
            // Adds which object asked for the template, which the library's own message cannot
            // know.
            throw ContentError(where + ": " + e.what());
        }
        const Template& t = *found;
        // Entries from this index on were queued by the copy about to be built; earlier ones
        // belong to objects outside it.
        const std::size_t firstPending = pending_.size();
        templateChain_.push_back(templateName);
        result = buildObject(t.root(), parent, t.file(), nullptr, "");
        templateChain_.pop_back();
        // The copy's own references resolve inside the copy; nested copies already have theirs.
        for (std::size_t i = firstPending; i < pending_.size(); ++i)
            if (pending_[i].templateRoot == nullptr) pending_[i].templateRoot = result.get();
        // The template root's own name gives way to the placing object's name. From here on the
        // copy is treated like a fresh object, so the keys below override or extend it.
        result->setName(name);
    } else {
        result = std::make_unique<GameObject>(engine_, name);
    }
    result->parent_ = parent;
    result->transform().parentChanged();
    applyTransform(*result, object, where);
    // Components listed beside "template" are added to those the copy brought. They are queued
    // after the loop above, so their paths resolve where the placing object was written, not
    // inside the copy: if template A places B with an extra component, that component's paths
    // start at A's root.
    if (object.contains("components")) addComponents(*result, object["components"], file, templateRoot, path);
    if (object.contains("children")) {
        const auto& children = object["children"];
        if (!children.is_array()) throw ContentError(where + ": \"children\" must be a list");
        // Children are appended, so a placed template keeps its own and gains these after them.
        for (const auto& child : children)
            result->children_.push_back(buildObject(child, result.get(), file, templateRoot, path));
    }
    --depth_;
    return result;
}

// Creates the components at once but only queues their fields, because a field may name an object
// that has not been built yet.
void ObjectBuilder::addComponents(GameObject& target, const nlohmann::json& list, const std::string& file,
                                  GameObject* templateRoot, const std::string& objectPath) {
    const std::string where = file + ": " + objectPath;
    if (!list.is_array()) throw ContentError(where + ": \"components\" must be a list");
    for (const auto& entry : list) {
        const char* typeKey = typeKeyOf(entry);
        if (!entry.is_object() || !entry.contains(typeKey) || !entry[typeKey].is_string())
            throw ContentError(where + ": a component needs a \"type\"");
        const std::string typeName = entry[typeKey].get<std::string>();
        const TypeInfo* type = engine_.types().find(typeName);
        if (type == nullptr) throw ContentError(where + ": unknown component type \"" + typeName + "\"");
        Component& component = target.addComponent(type->create());
        // Works on a copy, because the authored JSON may be a template root that is used again.
        // Whatever stays in it is later looked up as a field, so the type key and "enabled" must
        // be taken out.
        nlohmann::json fields = entry;
        fields.erase(typeKey);
        if (fields.contains("enabled")) {
            if (!fields["enabled"].is_boolean())
                throw ContentError(where + ": " + typeName + ".enabled must be true or false");
            component.setEnabled(fields["enabled"].get<bool>());
            fields.erase("enabled");
        }
        if (!fields.empty()) pending_.push_back({&component, type, std::move(fields), objectPath, file, templateRoot});
    }
}

void ObjectBuilder::applyFields(const LoadContext& sceneContext) {
    for (auto& p : pending_) {
        std::unique_ptr<TemplateContext> local;
        // A null root marks an entry written in the scene itself; otherwise paths start at the
        // template copy that holds the entry.
        if (p.templateRoot != nullptr) local = std::make_unique<TemplateContext>(engine_, *p.templateRoot);
        const LoadContext& ctx = local ? static_cast<const LoadContext&>(*local) : sceneContext;
        // nlohmann::json keeps object keys sorted, so fields are set in alphabetical order, not in
        // the order they were written. A setter must not count on another field having been set
        // before it.
        for (const auto& [key, value] : p.fields.items()) {
            const FieldInfo* field = p.type->field(key);
            const std::string where = p.file + ": " + p.objectPath + ": " + p.type->name + "." + key;
            if (field == nullptr) throw ContentError(where + ": unknown field");
            try {
                field->read(*p.component, value, ctx);
            } catch (const ContentError& e) {
                throw ContentError(where + ": " + e.what());
            } catch (const nlohmann::json::exception& e) {
                throw ContentError(where + ": " + e.what());
            }
        }
    }
    // Reached only when every field was read; it keeps a later call from setting the same fields
    // again.
    pending_.clear();
}

}  // namespace engine
