/*
 * Picks, once at creation, which of two authored sprites the image on the same object shows, going
 * by the device language. A later change of language is not followed here, and a missing image
 * throws.
 */
#include "frontend/LocalizarImagen.h"

#include <stdexcept>

#include "frontend/DeviceLanguage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/ui/Image.h"

void LocalizarImagen::describe(engine::TypeBuilder<LocalizarImagen>& t) {
    t.field("imIng", &LocalizarImagen::imIng).field("imEsp", &LocalizarImagen::imEsp);
}

void LocalizarImagen::created() {
    auto* image = gameObject().getComponent<engine::Image>();
    if (image == nullptr) throw std::logic_error("LocalizarImagen needs an image on the same object");
    image->sprite = usesSpanish(engine().device()) ? imEsp : imIng;
}
