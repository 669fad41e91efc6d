/*
 * Sends a block to a target and back when the player steps on a plate. triggerEntered only sets
 * the flags; frame then moves the block, through goOut until ReachIndex is set and through
 * comeBack until it is home, where DoIt is cleared. The sounds follow the trip: one on leaving, a
 * loop on the way, one on the return.
 */
#include "game/Cannon.h"

#include "frontend/SoundManager.h"
#include "game/PropRules.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/physics/Collider.h"

void Cannon::describe(engine::TypeBuilder<Cannon>& t) {
    t.field("CannonObj", &Cannon::CannonObj)
        .field("Target", &Cannon::Target)
        .field("DoIt", &Cannon::DoIt)
        .field("ReachIndex", &Cannon::ReachIndex)
        .field("firstPos", &Cannon::firstPos)
        .field("ApproximatelyInZ", &Cannon::ApproximatelyInZ);
}

void Cannon::started() {
    if (!CannonObj || !Target) {
        engine().log().warning("Cannon on \"" + gameObject().path() +
                               "\": no block or no target; the plate does nothing");
        return;
    }
    // True when block and target share their x, so the trip is judged along z, otherwise along x.
    // A block at x 2, z 0 with its target at x 2, z 5 has arrived when z is about 5.
    ApproximatelyInZ = PropRules::approximately(CannonObj->transform().position().x, Target->transform().position().x);
    firstPos = CannonObj->transform().position();
}

// A step on the plate during a trip sends the block out again from where it is.
void Cannon::triggerEntered(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    SoundManager::playContinueOnce(&SoundManager::acBotonSuelo);
    DoIt = true;
    ReachIndex = false;
}

void Cannon::frame() {
    if (!DoIt || !CannonObj || !Target) return;
    engine::Transform& block = CannonObj->transform();
    const engine::Vec3 target = Target->transform().position();
    if (!ReachIndex && !PropRules::samePlace(block.position(), target)) goOut(block, target);
    // Read again after goOut, so an arrival is noticed in the same frame and the first step back
    // follows without a pause.
    const engine::Vec3 at = block.position();
    if (ApproximatelyInZ ? PropRules::approximately(at.z, target.z) : PropRules::approximately(at.x, target.x))
        ReachIndex = true;
    if (ReachIndex) comeBack(block);
}

void Cannon::goOut(engine::Transform& block, engine::Vec3 target) {
    if (PropRules::samePlace(block.position(), firstPos))
        SoundManager::playContinueOnce(&SoundManager::acPuertaInicial);
    else if (!SoundManager::isPlaying(&SoundManager::acPuertaInicial))
        SoundManager::playContinueLoop(&SoundManager::acPuertaMedia);
    // kStep is a distance per frame, not scaled by the frame time, so the block's speed follows
    // the frame rate.
    block.setPosition(engine::Vec3::moveTowards(block.position(), target, kStep));
}

void Cannon::comeBack(engine::Transform& block) {
    block.setPosition(engine::Vec3::moveTowards(block.position(), firstPos, kStep));
    // Until the block is home DoIt stays set, and frame calls again for the next step.
    if (!PropRules::samePlace(block.position(), firstPos)) return;
    SoundManager::stopContinue(&SoundManager::acPuertaMedia);
    SoundManager::playContinueOnce(&SoundManager::acPuertaFinal);
    DoIt = false;
}
