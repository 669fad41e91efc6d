#pragma once

namespace engine {

class TypeRegistry;

// Registers the engine's own component types (UI, audio, physics) by name.
void registerEngineTypes(TypeRegistry& registry);

}  // namespace engine
