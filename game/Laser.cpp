/*
 * Filters trigger entries by tag, plays the switch sound and flips the linked object. The object's
 * own active flag is the only record of the state, so two entries bring it back to where it began.
 */
#include "game/Laser.h"

#include "frontend/SoundManager.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/physics/Collider.h"

void Laser::describe(engine::TypeBuilder<Laser>& t) { t.field("LaserObj", &Laser::LaserObj); }

void Laser::triggerEntered(engine::Collider& other) {
    const engine::GameObject& object = other.gameObject();
    const bool finish = object.compareTag("Finish");
    if (!finish && !object.compareTag("Player") && !object.compareTag("Object")) return;
    SoundManager::playContinueOnce(&SoundManager::acBotonSuelo);
    if (LaserObj) LaserObj->setActive(!LaserObj->activeSelf());
    if (finish)
        for (engine::Collider* own : gameObject().getComponents<engine::Collider>()) own->setEnabled(false);
}
