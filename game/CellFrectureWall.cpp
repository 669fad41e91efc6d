/*
 * Turns one touch by the player or a ghost into a collapse: the wall's own colliders go off at
 * once, each child gets its fall animation, and one routine per child takes that child's collider
 * away later.
 */
#include "game/CellFrectureWall.h"

#include "frontend/SoundManager.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/Animator.h"

void CellFrectureWall::describe(engine::TypeBuilder<CellFrectureWall>&) {}

void CellFrectureWall::triggerEntered(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") && !other.gameObject().compareTag("Cop")) return;
    // Done first, so a second body cannot set off the fall again.
    for (engine::Collider* own : gameObject().getComponents<engine::Collider>()) own->setEnabled(false);
    for (const auto& child : gameObject().children()) {
        startRoutine(DropCollider(engine::Ref<engine::GameObject>(child.get())));
        if (auto* animator = child->getComponent<engine::Animator>()) animator->setTrigger("Fall");
        SoundManager::playContinueOnce(&SoundManager::acMovePlank);
    }
}

engine::Routine CellFrectureWall::DropCollider(engine::Ref<engine::GameObject> piece) {
    co_await engine::waitSeconds(kSolidWhileFalling);
    // The piece may have been destroyed during the wait.
    if (!piece) co_return;
    if (auto* collider = piece->getComponent<engine::Collider>()) collider->setEnabled(false);
}
