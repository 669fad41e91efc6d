/*
 * Puts a tapping question between a request and the action it asks for. The static ask runs the
 * action straight away, refuses it, or opens the panel of the shared instance. Opening stores the
 * two callbacks, draws fresh digits and resets the step, and each tap is then compared with the
 * answer at that step. A wrong tap, a close, a full answer and a question replaced by a newer one
 * all end in finish, which hides the panel and runs at most one of the callbacks.
 */
#include "frontend/ParentalGate.h"

#include <string>
#include <utility>

#include "ads/mediation/PubliController.h"
#include "frontend/DeviceLanguage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/input/Input.h"

namespace {

constexpr const char* kSetting = "parentalGate.enabled";

// Both tables are indexed by the digit itself, so the word for zero has to keep its place although
// the digits drawn start at 1.
constexpr std::array<const char*, 10> kWordsEn{"zero", "one", "two",   "three", "four",
                                               "five", "six", "seven", "eight", "nine"};
constexpr std::array<const char*, 10> kWordsEs{"cero",  "uno",  "dos",   "tres", "cuatro",
                                               "cinco", "seis", "siete", "ocho", "nueve"};

std::string digitLabel(int digit) { return std::to_string(digit); }

}  // namespace

void ParentalGate::describe(engine::TypeBuilder<ParentalGate>& t) {
    t.field("panel", &ParentalGate::panel)
        .field("question", &ParentalGate::question)
        .field("progress", &ParentalGate::progress)
        .field("choices", &ParentalGate::choices)
        .entry("pick", &ParentalGate::pick)
        .entry("close", &ParentalGate::close);
}

void ParentalGate::resetClassState() { instance = nullptr; }

void ParentalGate::created() {
    // Only a gate that finds no instance takes the role and is kept across scenes. While it lives,
    // ask never reaches a later one.
    if (instance) return;
    instance = this;
    engine().keepAcrossScenes(gameObject());
}

void ParentalGate::frame() {
    // The desktop's back key backs out of the question as Close does.
    if (isOpen() && engine().input().keyPressed("Escape")) close();
}

void ParentalGate::destroyed() {
    // An asker waiting on a gate that goes away hears nothing more.
    passed_ = nullptr;
    dismissed_ = nullptr;
}

bool ParentalGate::isEnabled(const engine::Engine& engine) { return engine.settings().flag(kSetting, true); }

void ParentalGate::ask(engine::Engine& engine, std::function<void()> passed, std::function<void()> dismissed) {
    // Tested before the instance, so that with the setting off the action runs even where no gate
    // exists.
    if (!isEnabled(engine)) {
        if (passed) passed();
        return;
    }
    if (!instance) {
        // Nothing leaves the game unchecked: without a gate the action is refused.
        engine.log().warning("parental gate: there is no gate in the scenes; the action is refused");
        if (dismissed) dismissed();
        return;
    }
    instance->open(std::move(passed), std::move(dismissed));
}

bool ParentalGate::isOpen() const { return panel && panel->activeSelf(); }

void ParentalGate::open(std::function<void()> passed, std::function<void()> dismissed) {
    // Has to come before the new callbacks are stored, or the earlier asker's would be overwritten
    // without being told.
    if (isOpen()) finish(false);
    passed_ = std::move(passed);
    dismissed_ = std::move(dismissed);
    drawChallenge();
    // Reset before the dots are drawn, which would otherwise show the progress of the previous
    // question. The panel is activated only once its texts are filled.
    step_ = 0;
    showProgress();
    panel->setActive(true);
    // No banner under the grown-up's fingers (the ad layer draws above the game's canvases).
    if (PubliController* ads = PubliController::publiController.get()) ads->OcultarBanners();
    engine().log().debug("parental gate: asked");
}

void ParentalGate::drawChallenge() {
    engine::Random& random = engine().random();
    // Three different digits on the buttons, 1 to 9.
    for (int i = 0; i < kSteps; ++i) {
        int d = 0;
        // Draws again until the digit differs from those already placed in this round. The tests
        // on i keep digits left over from the last question out of the comparison: for i = 1 only
        // digits_[0] counts.
        do {
            d = random.randomInt(1, 10);
        } while (i > 0 && (d == digits_[0] || (i > 1 && d == digits_[1])));
        digits_[static_cast<std::size_t>(i)] = d;
    }
    // The order to tap may repeat a button: guessing then takes 27 tries, not 6.
    for (int& d : answer_) d = digits_[static_cast<std::size_t>(random.randomInt(0, kSteps))];

    const bool spanish = usesSpanish(engine().device());
    const auto& words = spanish ? kWordsEs : kWordsEn;
    std::string text = spanish ? "Toca en este orden: " : "Tap in this order: ";
    for (int i = 0; i < kSteps; ++i) {
        // With three steps, i = 1 adds a comma and i = 2 the final "and", as in "seven, seven and
        // four".
        if (i > 0) text += i + 1 < kSteps ? ", " : (spanish ? " y " : " and ");
        text += words[static_cast<std::size_t>(answer_[static_cast<std::size_t>(i)])];
    }
    if (question) question->text = text;

    if (!choices) return;
    for (std::size_t i = 0; i < choices->children().size() && i < digits_.size(); ++i)
        if (auto* label = choices->children()[i]->getComponentInChildren<engine::Text>(true))
            label->text = digitLabel(digits_[i]);
}

void ParentalGate::showProgress() {
    if (!progress) return;
    std::string dots;
    for (int i = 0; i < kSteps; ++i) dots += i < step_ ? "\u25CF" : "\u25CB";
    progress->text = dots;
}

void ParentalGate::pick(int button) {
    if (!isOpen()) return;
    // An index outside 0 to 2 is logged and ignored; unlike a wrong digit, it leaves the question
    // open.
    if (button < 0 || button >= kSteps) {
        engine().log().warning("parental gate: there is no button " + std::to_string(button));
        return;
    }
    // Compares digits, not positions: with digits 4, 7, 2 and answer 7, 7, 4 the right taps are
    // buttons 1, 1, 0.
    if (digits_[static_cast<std::size_t>(button)] != answer_[static_cast<std::size_t>(step_)]) {
        engine().log().debug("parental gate: wrong answer");
        finish(false);
        return;
    }
    ++step_;
    showProgress();
    // At three right taps finish must follow at once, since step_ is then past the end of answer_.
    // The hidden panel makes later picks return early.
    if (step_ < kSteps) return;
    engine().log().debug("parental gate: passed");
    finish(true);
}

void ParentalGate::close() {
    if (!isOpen()) return;
    engine().log().debug("parental gate: closed");
    finish(false);
}

// Callers check isOpen first, so panel is set here. It is hidden before the callback runs, so a
// handler that asks again opens a new question instead of dismissing this one.
void ParentalGate::finish(bool passed) {
    panel->setActive(false);
    PubliController* ads = PubliController::publiController.get();
    if (ads != nullptr && ads->checkBanner()) ads->cargarBanner(0);
    // Taken out first: the asker may ask again from inside its handler.
    std::function<void()> run = passed ? std::move(passed_) : std::move(dismissed_);
    // A moved-from std::function has no specified content, so both are emptied explicitly. This
    // also drops the callback that was not chosen.
    passed_ = nullptr;
    dismissed_ = nullptr;
    if (run) run();
}
