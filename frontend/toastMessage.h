#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

// A short message on one label: faded in, held, faded out, then the label is switched off.
// An optional plate behind the label fades with it, so that the words read over anything.
class toastMessage : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Image> plate;

    static constexpr int kDefaultHoldSeconds = 2;

    void showToast(const std::string& s);
    void showToast(const std::string& text, int duration);

    static void describe(engine::TypeBuilder<toastMessage>& t);

private:
    engine::Routine Show(std::string text, int holdSeconds);
    void setAlpha(float alpha);
    void showPlate(bool shown);

    std::optional<float> plateAlpha_;  // the plate's authored opacity, read on first use
};
