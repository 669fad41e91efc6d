/*
 * Makes the network adapters known to the engine's type registry by name; an adapter class added
 * later needs its own line here.
 */
#include "ads/networks/NetworkTypes.h"

#include "ads/networks/TaAdmobController.h"
#include "ads/networks/TaNuestraController.h"
#include "ads/networks/TaUnityAdsController.h"
#include "platform/engine/data/TypeRegistry.h"

void registerNetworkTypes(engine::TypeRegistry& registry) {
    registry.add<TaNuestraController>("TaNuestraController");
    registry.add<TaAdmobController>("TaAdmobController");
    registry.add<TaUnityAdsController>("TaUnityAdsController");
}
