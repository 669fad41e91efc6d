/*
 * Picks a label's text for the device's language from a list authored in the scene.
 */
#include "frontend/LocalizableText.h"

#include <stdexcept>

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/ui/Text.h"

void LocalizableText::describe(engine::TypeBuilder<LocalizableText>& t) {
    t.field("textList", &LocalizableText::textList);
}

// The first match wins if a language is listed twice. The pointer leads into textList, so it holds
// only while that list is unchanged.
const String_loc* LocalizableText::entryFor(engine::SystemLanguage language) const {
    for (const auto& entry : textList)
        if (entry.lang == language) return &entry;
    return nullptr;
}

void LocalizableText::started() {
    auto* label = gameObject().getComponent<engine::Text>();
    if (label == nullptr) throw std::logic_error("LocalizableText needs a text label on the same object");
    const String_loc* entry = entryFor(engine().device().systemLanguage);
    // An empty French entry leads to the English one; if there is no English entry, this becomes
    // null and the label keeps its text.
    if (entry != nullptr && entry->txt.empty()) entry = entryFor(engine::SystemLanguage::English);
    if (entry != nullptr) label->text = entry->txt;
}
