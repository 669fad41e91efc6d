/*
 * Ties each consent component class to the name string under which the registry knows it.
 */
#include "consent/ConsentTypes.h"

#include "consent/TaAnaliticaController.h"
#include "consent/TaGDPRPopup.h"
#include "platform/engine/data/TypeRegistry.h"

void registerConsentTypes(engine::TypeRegistry& registry) {
    registry.add<TaAnaliticaController>("TaAnaliticaController");
    registry.add<TaGDPRPopup>("TaGDPRPopup");
}
