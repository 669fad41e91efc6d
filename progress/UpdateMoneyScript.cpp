/*
 * Copies the stored coin count into the Text of the same object whenever frame() runs, so code
 * that changes the balance need not notify the label.
 */
#include "progress/UpdateMoneyScript.h"

#include <stdexcept>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Text.h"
#include "progress/PrefKeys.h"

void UpdateMoneyScript::describe(engine::TypeBuilder<UpdateMoneyScript>&) {}

void UpdateMoneyScript::frame() {
    auto* label = gameObject().getComponent<engine::Text>();
    // The path in the message tells which scene object lacks its Text.
    if (label == nullptr) throw std::runtime_error("UpdateMoneyScript: \"" + gameObject().path() + "\" has no Text");
    label->text = std::to_string(engine().prefs().getInt(PrefKeys::kCoins, 0));
}
