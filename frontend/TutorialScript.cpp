#include "frontend/TutorialScript.h"

#include "platform/engine/data/TypeRegistry.h"

namespace {
// Checked access: a page past the authored list throws, and the engine logs it.
engine::GameObject& page(const std::vector<engine::Ref<engine::GameObject>>& panels, int at) {
    return *panels.at(static_cast<std::size_t>(at));
}
}  // namespace

void TutorialScript::describe(engine::TypeBuilder<TutorialScript>& t) {
    t.field("panels", &TutorialScript::panels)
        .field("button", &TutorialScript::button)
        .field("index", &TutorialScript::index)
        .field("backButton", &TutorialScript::backButton)
        .field("dots", &TutorialScript::dots)
        .field("dotColor", &TutorialScript::dotColor)
        .field("currentDotColor", &TutorialScript::currentDotColor)
        .entry("nextButtonPressed", &TutorialScript::nextButtonPressed)
        .entry("previousButtonPressed", &TutorialScript::previousButtonPressed)
        .entry("showAgain", &TutorialScript::showAgain);
}

void TutorialScript::started() {
    started_ = true;
    showFirstPage();
}

void TutorialScript::showFirstPage() {
    button->setActive(true);
    page(panels, 0).setActive(true);
    ++index;
    showControls();
}

void TutorialScript::nextButtonPressed() {
    // Both pages are looked up first, so a press past the last page changes nothing.
    engine::GameObject& shown = page(panels, index - 1);
    engine::GameObject& next = page(panels, index);
    shown.setActive(false);
    next.setActive(true);
    ++index;
    if (index >= static_cast<int>(panels.size())) button->setActive(false);
    showControls();
}

void TutorialScript::previousButtonPressed() {
    if (index < 2) return;
    engine::GameObject& shown = page(panels, index - 1);
    engine::GameObject& previous = page(panels, index - 2);
    shown.setActive(false);
    previous.setActive(true);
    --index;
    button->setActive(true);
    showControls();
}

void TutorialScript::showAgain() {
    for (const auto& p : panels)
        if (p) p->setActive(false);
    index = 0;
    gameObject().setActive(true);
    // A tutorial shown for the first time opens its first page as it starts.
    if (started_) showFirstPage();
}

void TutorialScript::showControls() {
    if (backButton) backButton->setActive(index >= 2);
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->color = static_cast<int>(i) == index - 1 ? currentDotColor : dotColor;
}
