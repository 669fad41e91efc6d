#include "app/SystemTypes.h"

#include "ads/mediation/MediationTypes.h"
#include "frontend/FrontendTypes.h"
#include "game/GameTypes.h"
#include "platform/controls/ControlTypes.h"

void registerSystemTypes(engine::TypeRegistry& registry) {
    controls::registerControlTypes(registry);
    registerGameTypes(registry);
    registerMediationTypes(registry);
    registerFrontendTypes(registry);
}
