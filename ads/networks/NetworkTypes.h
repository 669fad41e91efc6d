/*
 * Declares the one function that registers the network adapter types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerNetworkTypes(engine::TypeRegistry& registry);
