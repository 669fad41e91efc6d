#include "app/SystemTypes.h"

#include "ads/mediation/MediationTypes.h"
#include "ads/mediation/PubliController.h"
#include "frontend/FrontendTypes.h"
#include "game/GameTypes.h"
#include "platform/controls/ControlTypes.h"
#include "progress/ProgressTypes.h"

void registerSystemTypes(engine::TypeRegistry& registry) {
    controls::registerControlTypes(registry);
    registerGameTypes(registry);
    registerMediationTypes(registry);
    registerFrontendTypes(registry);
    registerProgressTypes(registry);
}

void resetClassWideState() { PubliController::resetClassState(); }
