#include "ControlTypes.h"

#include "platform/engine/TypeRegistry.h"

namespace controls {

void registerControlTypes(engine::TypeRegistry& registry) { (void)registry; }

}  // namespace controls
