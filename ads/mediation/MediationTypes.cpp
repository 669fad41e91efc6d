/*
 * Ties four component classes to the names by which scene data refers to them, so a name changed
 * here no longer matches scenes that still use the old one.
 */
#include "ads/mediation/MediationTypes.h"

#include "ads/mediation/AdManager.h"
#include "ads/mediation/CoinsController.h"
#include "ads/mediation/ControladorIncentivado.h"
#include "ads/mediation/PubliController.h"
#include "platform/engine/data/TypeRegistry.h"

void registerMediationTypes(engine::TypeRegistry& registry) {
    registry.add<PubliController>("PubliController");
    registry.add<AdManager>("AdManager");
    registry.add<ControladorIncentivado>("ControladorIncentivado");
    registry.add<CoinsController>("CoinsController");
}
