/*
 * Gathers the type registrations of the platform and the game into one call, and the resets of
 * class-wide state into another, so that callers need to know neither list.
 */
#include "app/SystemTypes.h"

#include "ads/mediation/MediationTypes.h"
#include "ads/mediation/PubliController.h"
#include "ads/networks/NetworkTypes.h"
#include "ads/networks/TaAdmobController.h"
#include "ads/networks/TaNuestraController.h"
#include "ads/networks/TaUnityAdsController.h"
#include "consent/ConsentTypes.h"
#include "consent/TaAnaliticaController.h"
#include "consent/TaGDPRPopup.h"
#include "frontend/FrontendTypes.h"
#include "frontend/ParentalGate.h"
#include "game/GameTypes.h"
#include "platform/controls/ControlTypes.h"
#include "platform/web/WebTypes.h"
#include "progress/ProgressTypes.h"

void registerSystemTypes(engine::TypeRegistry& registry) {
    controls::registerControlTypes(registry);
    web::registerWebTypes(registry);
    registerGameTypes(registry);
    registerMediationTypes(registry);
    registerNetworkTypes(registry);
    registerConsentTypes(registry);
    registerFrontendTypes(registry);
    registerProgressTypes(registry);
}

// Static members outlive an engine, so a second run in the same process would begin with the first
// one's values. A class that gains such state needs its own reset and a line here.
void resetClassWideState() {
    PubliController::resetClassState();
    TaNuestraController::resetClassState();
    TaAdmobController::resetClassState();
    TaUnityAdsController::resetClassState();
    TaAnaliticaController::resetClassState();
    TaGDPRPopup::resetClassState();
    ParentalGate::resetClassState();
}
