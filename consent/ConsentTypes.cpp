#include "consent/ConsentTypes.h"

#include "consent/TaAnaliticaController.h"
#include "platform/engine/TypeRegistry.h"

void registerConsentTypes(engine::TypeRegistry& registry) {
    registry.add<TaAnaliticaController>("TaAnaliticaController");
}
