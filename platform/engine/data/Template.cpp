/*
 * Reads a template's authored position and rotation straight from its JSON, without building a
 * copy. A missing or malformed value quietly becomes the default here, whereas ObjectBuilder
 * throws.
 */
#include "Template.h"

namespace engine {

namespace {
Vec3 vec3Or(const nlohmann::json& root, const char* key, Vec3 fallback) {
    if (!root.contains(key)) return fallback;
    const auto& v = root[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}
}  // namespace

Vec3 Template::position() const { return vec3Or(root_, "position", {}); }
Quat Template::rotation() const { return Quat::fromEuler(vec3Or(root_, "rotation", {})); }

}  // namespace engine
