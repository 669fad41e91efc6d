#pragma once

#include <array>
#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class Engine;
}

// A grown-up's check before anything that leaves the game (a store, a browser, the
// clipboard, another app's page): three number buttons, and a written order of three of
// them to tap. Reading is the check; tapping around passes once in 27 tries, and any wrong
// tap closes the gate. The build setting "parentalGate.enabled" (on unless set to false)
// lets every such action through at once.
class ParentalGate : public engine::Behaviour {
public:
    static constexpr int kSteps = 3;

    // The gate kept across scenes; the first one created.
    static inline engine::Ref<ParentalGate> instance;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Text> progress;
    // Three buttons, each with its digit's label among its children.
    engine::Ref<engine::GameObject> choices;

    // Runs `passed` once a grown-up has answered, or at once with the gate switched off;
    // runs `dismissed` instead when the gate is closed or answered wrong. A new question
    // replaces one still open, whose asker hears it dismissed.
    static void ask(engine::Engine& engine, std::function<void()> passed, std::function<void()> dismissed = {});
    static bool isEnabled(const engine::Engine& engine);

    bool isOpen() const;
    // The digits to tap, in order (for the driver and tests).
    std::array<int, kSteps> answer() const { return answer_; }
    std::array<int, kSteps> digits() const { return digits_; }

    void pick(int button);
    void close();

    static void resetClassState();
    static void describe(engine::TypeBuilder<ParentalGate>& t);

protected:
    void created() override;
    void frame() override;
    void destroyed() override;

private:
    void open(std::function<void()> passed, std::function<void()> dismissed);
    void drawChallenge();
    void showProgress();
    void finish(bool passed);

    std::array<int, kSteps> digits_{};
    std::array<int, kSteps> answer_{};
    int step_ = 0;
    std::function<void()> passed_;
    std::function<void()> dismissed_;
};
