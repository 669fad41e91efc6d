/*
 * Ties the C++ classes of level play to the strings by which scene data asks for them. Each add()
 * call takes its class as the template argument, so the headers above supply the full types. A new
 * behaviour of level play needs both an include and an add() line here. Level and LEVEL_TYPE are
 * absent because they are a record and an enum, and IHideable because it is abstract.
 */
#include "game/GameTypes.h"

#include "game/AudioStep.h"
#include "game/ButtonAction.h"
#include "game/CameraShake.h"
#include "game/Cannon.h"
#include "game/CarriedKeys.h"
#include "game/CellFrectureWall.h"
#include "game/CopController.h"
#include "game/Door2.h"
#include "game/GameManager.h"
#include "game/GhostInteraction.h"
#include "game/GhostLook.h"
#include "game/Hideable.h"
#include "game/KidController.h"
#include "game/Laser.h"
#include "game/LightsFlashEffect.h"
#include "game/PlayerController.h"
#include "game/RadarInteractionController.h"
#include "game/RayoSound.h"
#include "game/Rotation2d.h"
#include "game/Shooting.h"
#include "game/Timer.h"
#include "platform/engine/data/TypeRegistry.h"

void registerGameTypes(engine::TypeRegistry& registry) {
    // The string does not follow the class name: when a class is renamed, its string must stay as
    // the scene data has it.
    registry.add<GameManager>("GameManager");
    registry.add<Timer>("Timer");
    registry.add<ButtonAction>("ButtonAction");
    registry.add<PlayerController>("PlayerController");
    registry.add<CarriedKeys>("CarriedKeys");
    registry.add<CopController>("CopController");
    registry.add<RadarInteractionController>("RadarInteractionController");
    registry.add<GhostInteraction>("GhostInteraction");
    registry.add<GhostLook>("GhostLook");
    registry.add<Hideable>("Hideable");
    registry.add<Door2>("Door2");
    registry.add<Laser>("Laser");
    registry.add<Cannon>("Cannon");
    registry.add<CellFrectureWall>("CellFrectureWall");
    registry.add<Shooting>("Shooting");
    registry.add<LightsFlashEffect>("LightsFlashEffect");
    registry.add<CameraShake>("CameraShake");
    registry.add<RayoSound>("RayoSound");
    registry.add<Rotation2d>("Rotation2d");
    registry.add<AudioStep>("AudioStep");
    registry.add<KidController>("KidController");
}
