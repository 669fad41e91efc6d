#pragma once

namespace engine {
class TypeRegistry;
}

// Registers every front-end behaviour by the name scene data uses.
void registerFrontendTypes(engine::TypeRegistry& registry);
