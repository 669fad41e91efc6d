#pragma once

namespace engine {
class TypeRegistry;
}

// The consent and analytics components that scene data may name.
void registerConsentTypes(engine::TypeRegistry& registry);
