#pragma once

namespace engine {
class TypeRegistry;
}

// The mediation components that scene data may name.
void registerMediationTypes(engine::TypeRegistry& registry);
