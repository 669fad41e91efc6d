#pragma once

#include <vector>

#include "frontend/String_loc.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// Sets its label's text from the authored entry of the device's language when the label
// starts; an empty entry falls back to English, and a missing one keeps the authored text.
class LocalizableText : public engine::Behaviour {
public:
    std::vector<String_loc> textList;

    static void describe(engine::TypeBuilder<LocalizableText>& t);

protected:
    void started() override;

private:
    const String_loc* entryFor(engine::SystemLanguage language) const;
};
