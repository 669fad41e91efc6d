/*
 * Runs a help button by way of preferences: ButtonPressed only raises a request flag, and frame
 * picks it up and calls ActionActived, which spends an item, tells GameManager and starts the
 * drain clock. The Button's enabled flag doubles as the busy state: while it is off, frame takes
 * no request and starts no lock. The count is read again from preferences every frame, so a change
 * made elsewhere shows without a call. The two light helps watch each other's active flags, which
 * are only read here.
 */
#include "game/ButtonAction.h"

#include <string>

#include "game/GameManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"
#include "progress/PrefKeys.h"

namespace {
// The drain clock's fixed step per frame, whatever the frame's length.
constexpr double kDrainStep = 0.02;
// The inverse of kDrainStep (1 / 0.02 = 50); the two must change together, or the image and the
// count would end at different times.
constexpr double kStepsPerSecond = 50.0;
}  // namespace

void ButtonAction::describe(engine::TypeBuilder<ButtonAction>& t) {
    t.field("timeImage", &ButtonAction::timeImage)
        .field("baseNumberImg", &ButtonAction::baseNumberImg)
        .field("numberItemsText", &ButtonAction::numberItemsText)
        .field("type", &ButtonAction::type)
        .field("time_seconds", &ButtonAction::time_seconds)
        .field("ImageNumbersOn", &ButtonAction::ImageNumbersOn)
        .field("ImageNumbersOff", &ButtonAction::ImageNumbersOff)
        .field("timePassed", &ButtonAction::timePassed)
        .field("numberItems", &ButtonAction::numberItems)
        .field("incentivadoEnabled", &ButtonAction::incentivadoEnabled)
        .entry("ButtonPressed", &ButtonAction::ButtonPressed);
}

// The pairs are static, so the returned pointer outlives the call. A new help kind needs a pair
// and a case here; without them its button neither reads a stored count nor acts on a press.
const ButtonAction::Keys* ButtonAction::keysOf(Action_Type type) {
    static constexpr Keys kLantern{PrefKeys::kNumberLantern, PrefKeys::kLanternActive};
    static constexpr Keys kLightsOn{PrefKeys::kNumberLightsOn, PrefKeys::kLightsOnActive};
    static constexpr Keys kHideGhost{PrefKeys::kNumberHideGhost, PrefKeys::kHideGhostActive};
    static constexpr Keys kMoreTime{PrefKeys::kNumberMoreTime, PrefKeys::kMoreTimeActive};
    switch (type) {
        case Action_Type::LANTERN:
            return &kLantern;
        case Action_Type::LIGHTS_ON:
            return &kLightsOn;
        case Action_Type::HIDE_GHOST:
            return &kHideGhost;
        case Action_Type::MORE_TIME:
            return &kMoreTime;
        default:
            return nullptr;
    }
}

void ButtonAction::started() {
    if (clickHandling() == nullptr)
        engine().log().error("ButtonAction on \"" + gameObject().path() + "\" has no Button: it takes no presses");
    UpdateNumberItems();
}

void ButtonAction::frame() {
    // Keeps a second clock or lock from starting over a running one. A request raised meanwhile
    // stays in the preferences and is taken once the button is on again.
    if (clickHandlingOn()) {
        const Keys* keys = keysOf(type);
        if (keys != nullptr && readFlag(keys->request)) ActionActived();
        // A light help in effect blocks the other light help's button.
        if (type == Action_Type::LANTERN && readFlag(PrefKeys::kLightsOnIsActivated)) {
            timeImage->fillAmount = 1.0f;
            lock();
        } else if (type == Action_Type::LIGHTS_ON && readFlag(PrefKeys::kLanternIsActivated)) {
            lock();
        }
    }
    UpdateNumberItems();
}

void ButtonAction::UpdateNumberItems() {
    // A kind without keys keeps the number it already has.
    if (const Keys* keys = keysOf(type)) numberItems = engine().prefs().getInt(keys->count, 0);
    if (numberItems != 0) {
        numberItemsText->text = std::to_string(numberItems);
        // With none left, the look depends on the video: if one can be offered, the number is
        // blank on the "off" sprite, otherwise a plain 0 stands on the "on" sprite.
        baseNumberImg->sprite = ImageNumbersOn;
    } else if (incentivadoEnabled) {
        numberItemsText->text.clear();
        baseNumberImg->sprite = ImageNumbersOff;
    } else {
        numberItemsText->text = "0";
        baseNumberImg->sprite = ImageNumbersOn;
    }
}

void ButtonAction::ButtonPressed() {
    // Bound to the click, which the button refuses while its handling is off; a direct
    // call honours the same rule.
    if (!clickHandlingOn()) return;
    if (numberItems > 0) {
        const Keys* keys = keysOf(type);
        if (keys == nullptr) return;
        // The flag is stored, so a run that ended during the clock can leave it at 1. It is
        // cleared here and raised again only when the help really starts.
        if (type == Action_Type::HIDE_GHOST) engine().prefs().setInt(PrefKeys::kHideGhostIsActivated, 0);
        // Nothing is spent yet; the count drops when frame handles the request.
        engine().prefs().setInt(keys->request, 1);
        engine().prefs().flush();
    } else if (incentivadoEnabled) {
        GameManager::inScene(engine()).showPopUpVideoToAction(type);
    }
}

void ButtonAction::ActionActived() {
    const Keys* keys = keysOf(type);
    if (keys == nullptr) return;
    timeImage->fillAmount = 1.0f;
    setClickHandling(false);
    timeImage->gameObject().setActive(true);

    // A request found with no items left still runs the help, and the count stays at 0 instead of
    // going negative.
    numberItems = numberItems > 0 ? numberItems - 1 : 0;
    numberItemsText->text = std::to_string(numberItems);

    // The cleared request and the lowered count go out in one flush, so a press costs one item:
    // from 3 owned, 2 and no request are stored.
    engine().prefs().setInt(keys->request, 0);
    engine().prefs().setInt(keys->count, numberItems);
    if (type == Action_Type::HIDE_GHOST) engine().prefs().setInt(PrefKeys::kHideGhostIsActivated, 1);
    engine().prefs().flush();

    GameManager::inScene(engine()).activeAction(type, time_seconds);

    // Despite its name this holds the time left, counting down from time_seconds.
    timePassed = time_seconds;
    startRoutine(TimeForAction());
}

engine::Routine ButtonAction::TimeForAction() {
    // Counted in fixed steps per frame, not in elapsed time: at 60 fps the clock ends
    // before the help's own timer. The remaining time is recomputed from the step count
    // so that rounding cannot add a frame.
    const double total = time_seconds;
    // For a 10 second help this is 1 / (10 * 50) = 0.002 a frame, which empties the image in 500
    // frames, about 8.3 seconds at 60 fps.
    const float drainPerStep = static_cast<float>(1.0 / (total * kStepsPerSecond));
    // The tolerance absorbs rounding: with 10 seconds, step 501 finds about 0 left and the loop
    // stops after 500 passes. A time of 0 runs no pass, and the button comes straight back.
    for (long long steps = 1; total - kDrainStep * static_cast<double>(steps - 1) > 1e-6; ++steps) {
        timeImage->fillAmount -= drainPerStep;
        timePassed = static_cast<float>(total - kDrainStep * static_cast<double>(steps));
        co_await engine::nextFrame();
    }
    setClickHandling(true);
    timeImage->fillAmount = 1.0f;
    timeImage->gameObject().setActive(false);
    if (type == Action_Type::HIDE_GHOST) {
        engine().prefs().setInt(PrefKeys::kHideGhostIsActivated, 0);
        engine().prefs().flush();
    }
}

// Blocks the button without spending an item or touching preferences. The wait is this button's
// own time_seconds, not what remains of the other help; if that help is still active afterwards,
// frame locks again.
void ButtonAction::lock() {
    setClickHandling(false);
    timeImage->gameObject().setActive(true);
    timePassed = time_seconds;
    startRoutine(WaitToUse());
}

engine::Routine ButtonAction::WaitToUse() {
    // Elapsed time, unlike the frame-counted clock of TimeForAction.
    co_await engine::waitRealSeconds(time_seconds);
    timeImage->fillAmount = 1.0f;
    setClickHandling(true);
    timeImage->gameObject().setActive(false);
}

// Only exactly 1 counts as set; an absent key reads as 0.
bool ButtonAction::readFlag(const char* key) const { return engine().prefs().getInt(key, 0) == 1; }

engine::Button* ButtonAction::clickHandling() const { return gameObject().getComponent<engine::Button>(); }

bool ButtonAction::clickHandlingOn() const {
    const engine::Button* button = clickHandling();
    return button != nullptr && button->isEnabled();
}

void ButtonAction::setClickHandling(bool on) {
    if (engine::Button* button = clickHandling()) button->setEnabled(on);
}
