/*
 * Writes the stored coin count into the Text of the same object on each frame() call, so the label
 * follows the preference without being told of changes.
 */
#include "progress/UpdateMoneyScript.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Text.h"
#include "platform/engine/TypeRegistry.h"
#include "progress/PrefKeys.h"

void UpdateMoneyScript::describe(engine::TypeBuilder<UpdateMoneyScript>&) {}

void UpdateMoneyScript::frame() {
    auto* label = gameObject().getComponent<engine::Text>();
    if (label == nullptr) throw std::runtime_error("UpdateMoneyScript: \"" + gameObject().path() + "\" has no Text");
    // A player with no stored balance reads as 0.
    label->text = std::to_string(engine().prefs().getInt(PrefKeys::kCoins, 0));
}
