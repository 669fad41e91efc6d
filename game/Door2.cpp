/*
 * Slides one part between two marks, a step per frame while move is set. The trigger only raises
 * that flag; frame() picks the goal from moveToNew, moves the part, and on arrival clears move and
 * flips moveToNew, so the next touch sends it the other way.
 */
#include "game/Door2.h"

#include "frontend/SoundManager.h"
#include "game/PropRules.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/physics/Collider.h"

void Door2::describe(engine::TypeBuilder<Door2>& t) {
    t.field("Door2Obj", &Door2::Door2Obj)
        .field("transformOpen", &Door2::transformOpen)
        .field("transformClose", &Door2::transformClose)
        .field("move", &Door2::move)
        .field("moveToNew", &Door2::moveToNew);
}

void Door2::triggerEntered(engine::Collider& other) {
    // A touch while the part is moving changes nothing: move is already set, and the direction
    // flips only on arrival.
    if (other.gameObject().compareTag("Player") || other.gameObject().compareTag("Object")) move = true;
}

void Door2::frame() {
    if (!move || !Door2Obj || !transformOpen || !transformClose) return;
    const engine::Vec3 goal = (moveToNew ? transformOpen : transformClose)->transform().position();
    const engine::Vec3 start = (moveToNew ? transformClose : transformOpen)->transform().position();
    engine::Transform& part = Door2Obj->transform();
    // The start sound belongs to the part still standing on its start mark; the loop waits until
    // that sound is over.
    if (PropRules::samePlace(part.position(), start))
        SoundManager::playContinueOnce(&SoundManager::acInicioWardrobe);
    else if (!SoundManager::isPlaying(&SoundManager::acInicioWardrobe))
        SoundManager::playContinueLoop(&SoundManager::acMoveWardrobe);
    part.setPosition(engine::Vec3::moveTowards(part.position(), goal, kStep));
    if (part.position() != goal) return;
    SoundManager::stopContinue(&SoundManager::acMoveWardrobe);
    SoundManager::playContinueOnce(&SoundManager::acFinalWardrobe);
    move = false;
    moveToNew = !moveToNew;
}
