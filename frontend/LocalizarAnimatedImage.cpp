#include "frontend/LocalizarAnimatedImage.h"

#include <stdexcept>

#include "frontend/DeviceLanguage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"

void LocalizarAnimatedImage::describe(engine::TypeBuilder<LocalizarAnimatedImage>& t) {
    t.field("imgsEn", &LocalizarAnimatedImage::imgsEn)
        .field("imgsEs", &LocalizarAnimatedImage::imgsEs)
        .field("index", &LocalizarAnimatedImage::index);
}

engine::Image& LocalizarAnimatedImage::image() const {
    auto* found = gameObject().getComponent<engine::Image>();
    if (found == nullptr) throw std::logic_error("LocalizarAnimatedImage needs an image on the same object");
    return *found;
}

void LocalizarAnimatedImage::created() {
    spanish_ = usesSpanish(engine().device());
    // An empty list for the language is authoring gone wrong: at() throws and the engine logs it.
    image().sprite = frames().at(0);
}

void LocalizarAnimatedImage::enabled() { startRoutine(Animate()); }

void LocalizarAnimatedImage::disabled() { stopAllRoutines(); }

engine::Routine LocalizarAnimatedImage::Animate() {
    // Steps are due at fixed times from the start, so frame rounding does not add up.
    double due = engine().time().time;
    for (;;) {
        due += kFrameSeconds;
        co_await engine::waitSeconds(due - engine().time().time);
        ++index;
        if (index >= static_cast<int>(frames().size())) index = 0;
        image().sprite = frames().at(static_cast<std::size_t>(index));
    }
}
