#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class UiSystemTest : public EngineFixture {
protected:
    engine::Canvas& canvas(const std::string& name, int sortOrder) {
        auto& c = engine().createObject(name).addComponent<engine::Canvas>();
        c.sortOrder = sortOrder;
        return c;
    }
    engine::Button& button(const std::string& name, engine::GameObject* parent) {
        auto& o = engine().createObject(name, parent);
        o.transform().setLocalPosition({100, 100, 0});
        return o.addComponent<engine::Button>();
    }
    engine::Button* hit() const { return engine_->ui().buttonAt(100, 100); }
};

TEST_F(UiSystemTest, HigherSortOrderIsOnTopWhateverTheSceneOrder) {
    auto& front = canvas("Front", 5);
    auto& back = canvas("Back", 0);
    auto& onFront = button("A", &front.gameObject());
    button("B", &back.gameObject());
    EXPECT_EQ(hit(), &onFront);
}

// An element belongs to its own canvas, not to whichever canvas came before it.
TEST_F(UiSystemTest, SwitchedOffCanvasShowsAndCatchesNothing) {
    auto& shown = canvas("Shown", 0);
    auto& off = canvas("Off", 1);
    auto& below = button("Below", &shown.gameObject());
    button("Above", &off.gameObject());
    off.setEnabled(false);
    EXPECT_EQ(hit(), &below);
    for (const auto& layer : engine().ui().layers()) EXPECT_NE(layer.canvas, &off);
}

TEST_F(UiSystemTest, ElementOutsideAnyCanvasIsNotShown) {
    canvas("Canvas", 0);
    button("Loose", nullptr);
    EXPECT_EQ(hit(), nullptr);
}

}  // namespace
