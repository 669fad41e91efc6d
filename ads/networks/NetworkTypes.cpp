#include "ads/networks/NetworkTypes.h"

#include "ads/networks/TaNuestraController.h"
#include "platform/engine/TypeRegistry.h"

void registerNetworkTypes(engine::TypeRegistry& registry) { registry.add<TaNuestraController>("TaNuestraController"); }
