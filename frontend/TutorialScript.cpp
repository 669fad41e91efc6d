#include "frontend/TutorialScript.h"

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
        .entry("nextButtonPressed", &TutorialScript::nextButtonPressed);
}

void TutorialScript::started() {
    button->setActive(true);
    page(panels, 0).setActive(true);
    ++index;
}

void TutorialScript::nextButtonPressed() {
    // Both pages are looked up first, so a press past the last page changes nothing.
    engine::GameObject& shown = page(panels, index - 1);
    engine::GameObject& next = page(panels, index);
    shown.setActive(false);
    next.setActive(true);
    ++index;
    if (index >= static_cast<int>(panels.size())) button->setActive(false);
}
