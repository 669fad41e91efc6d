#pragma once

namespace engine {
class TypeRegistry;
}

// Registers every component type that scene data may name: the platform's controls
// and the game's own behaviours.
void registerSystemTypes(engine::TypeRegistry& registry);

// Class-wide state of the system back to that of a fresh process (each run starts here).
void resetClassWideState();
