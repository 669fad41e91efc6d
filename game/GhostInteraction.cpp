/*
 * Relays what a ghost's body touches: a laser's trigger is passed on to the linked CopController,
 * and a solid contact with a door plays the door sound. It keeps no state beyond that link.
 */
#include "game/GhostInteraction.h"

#include <string>

#include "frontend/SoundManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/physics/Collider.h"

void GhostInteraction::describe(engine::TypeBuilder<GhostInteraction>& t) {
    t.field("copController", &GhostInteraction::copController);
}

void GhostInteraction::started() {
    if (!copController)
        engine().log().warning("GhostInteraction on \"" + gameObject().path() +
                               "\": copController is not set; lasers cannot destroy this ghost");
}

void GhostInteraction::triggerEntered(engine::Collider& other) {
    if (other.gameObject().compareTag("Laser") && copController) copController->LasserCollides();
}

void GhostInteraction::contactBegan(engine::Collider& other) {
    // Doors are known by name, not by tag: "Puerta 2" matches, "puerta" does not.
    if (other.gameObject().name().find("Puerta") == std::string::npos) return;
    SoundManager::playContinueOnce(&SoundManager::acPuerta);
}
