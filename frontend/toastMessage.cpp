/*
 * Shows a message through a coroutine: showToast only starts Show, which then sets the opacity
 * frame by frame through setAlpha. The phases add up, so a default toast lasts about 0.5 + 2 + 0.5
 * = 3 seconds.
 */
#include "frontend/toastMessage.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr engine::Color kRestColor{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void toastMessage::describe(engine::TypeBuilder<toastMessage>& t) {
    // The cast picks the one-argument overload, since the bare name would be ambiguous.
    t.field("txt", &toastMessage::txt)
        .field("plate", &toastMessage::plate)
        .entry("showToast", static_cast<void (toastMessage::*)(const std::string&)>(&toastMessage::showToast));
}

void toastMessage::showToast(const std::string& s) { showToast(s, kDefaultHoldSeconds); }

void toastMessage::showToast(const std::string& text, int duration) { startRoutine(Show(text, duration)); }

void toastMessage::setAlpha(float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    txt->color = engine::Color{0.0f, 0.0f, 0.0f, a};
    if (plate) {
        // Must be read before the first write below, or a faded value would be taken for the
        // authored one.
        if (!plateAlpha_) plateAlpha_ = plate->color.a;
        plate->color.a = a * *plateAlpha_;
    }
}

void toastMessage::showPlate(bool shown) {
    if (plate) plate->setEnabled(shown);
}

engine::Routine toastMessage::Show(std::string text, int holdSeconds) {
    // A toast started while another runs takes the label at once; both then drive its
    // colour and the first to end switches it off.
    txt->text = std::move(text);
    txt->setEnabled(true);
    showPlate(true);
    for (float e = 0.0f; e < kFadeSeconds;) {
        e += engine().time().deltaTime;
        setAlpha(e / kFadeSeconds);
        co_await engine::nextFrame();
    }
    for (float held = 0.0f; held < static_cast<float>(holdSeconds);) {
        held += engine().time().deltaTime;
        co_await engine::nextFrame();
    }
    for (float e = 0.0f; e < kFadeSeconds;) {
        e += engine().time().deltaTime;
        setAlpha(1.0f - e / kFadeSeconds);
        co_await engine::nextFrame();
    }
    txt->setEnabled(false);
    showPlate(false);
    txt->color = kRestColor;
}
