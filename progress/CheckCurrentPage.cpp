#include "progress/CheckCurrentPage.h"

#include <stdexcept>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/ui/Image.h"
#include "progress/PaginableScroll.h"

void CheckCurrentPage::describe(engine::TypeBuilder<CheckCurrentPage>& t) {
    t.field("scroll", &CheckCurrentPage::scroll)
        .field("pages", &CheckCurrentPage::pages)
        .field("currentIndex", &CheckCurrentPage::currentIndex);
}

void CheckCurrentPage::started() {
    currentIndex = scroll->index;
    pages.clear();
    for (const auto& child : gameObject().children()) pages.emplace_back(child.get());
    lightCurrent();
}

void CheckCurrentPage::frame() {
    if (scroll->index == currentIndex) return;
    currentIndex = scroll->index;
    lightCurrent();
}

void CheckCurrentPage::lightCurrent() {
    // Each dot is switched on or off, which also puts out the previous one. An index outside the
    // list leaves them all dark.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& dots = pages[i]->children();
        if (dots.empty())
            throw std::runtime_error("CheckCurrentPage: page dot \"" + pages[i]->path() + "\" has no child");
        auto* lit = dots.front()->getComponent<engine::Image>();
        if (lit == nullptr) throw std::runtime_error("CheckCurrentPage: \"" + dots.front()->path() + "\" has no Image");
        lit->setEnabled(static_cast<int>(i) == currentIndex);
    }
}
