#pragma once

namespace engine {
class TypeRegistry;
}

// Registers every behaviour of level play by the name scene data uses.
void registerGameTypes(engine::TypeRegistry& registry);
