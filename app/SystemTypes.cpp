#include "app/SystemTypes.h"

#include "platform/controls/ControlTypes.h"

void registerSystemTypes(engine::TypeRegistry& registry) { controls::registerControlTypes(registry); }
