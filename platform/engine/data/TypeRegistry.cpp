/*
 * Looks up component types, and the fields and entry points within a type, returning null when
 * nothing matches. The pointers lead into records the registry owns, so callers must not outlive
 * it or free them.
 */
#include "TypeRegistry.h"

#include <cassert>

namespace engine {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const EntryPointInfo* TypeInfo::entryPoint(std::string_view entryName) const {
    for (const auto& e : entryPoints)
        if (e.name == entryName) return &e;
    return nullptr;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_) out.push_back(name);
    return out;
}

// byType_ borrows the pointer before the record moves into byName_, which owns it; after the move
// info is empty.
void TypeRegistry::insert(std::type_index type, std::unique_ptr<TypeInfo> info) {
    assert(!byName_.contains(info->name) && "component type registered twice");
    byType_[type] = info.get();
    byName_[info->name] = std::move(info);
}

}  // namespace engine
