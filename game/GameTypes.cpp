#include "game/GameTypes.h"

#include "game/ButtonAction.h"
#include "game/CopController.h"
#include "game/GameManager.h"
#include "game/GhostInteraction.h"
#include "game/Hideable.h"
#include "game/PlayerController.h"
#include "game/RadarInteractionController.h"
#include "game/Timer.h"
#include "platform/engine/TypeRegistry.h"

void registerGameTypes(engine::TypeRegistry& registry) {
    registry.add<GameManager>("GameManager");
    registry.add<Timer>("Timer");
    registry.add<ButtonAction>("ButtonAction");
    registry.add<PlayerController>("PlayerController");
    registry.add<CopController>("CopController");
    registry.add<RadarInteractionController>("RadarInteractionController");
    registry.add<GhostInteraction>("GhostInteraction");
    registry.add<Hideable>("Hideable");
}
