/*
 * Forward-declares the registry, so including this needs no engine header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace web {

void registerWebTypes(engine::TypeRegistry& registry);

}  // namespace web
