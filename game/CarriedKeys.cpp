/*
 * Shows as many icons as the character holds keys, finding the character by tag and keeping the
 * handle for later frames.
 */
#include "game/CarriedKeys.h"

#include "game/PlayerController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"

void CarriedKeys::describe(engine::TypeBuilder<CarriedKeys>& t) { t.field("icons", &CarriedKeys::icons); }

void CarriedKeys::frame() {
    if (!player_) {
        engine::GameObject* character = engine().findWithTag("Player");
        if (character != nullptr) player_ = engine::Ref<PlayerController>(character->getComponent<PlayerController>());
    }
    // No character counts as 0 keys, which hides the whole row.
    const int carried = player_ ? player_->KeyIndex : 0;
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) icons[i]->setActive(static_cast<int>(i) < carried);
}
