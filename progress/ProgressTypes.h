#pragma once

namespace engine {
class TypeRegistry;
}

// Registers every progression behaviour by the name scene data uses.
void registerProgressTypes(engine::TypeRegistry& registry);
