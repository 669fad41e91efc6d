/*
 * Checks that the window draws only when the picture would differ from the one already shown. The
 * fixture builds a small scene, and shownOver() steps the engine, draws after each step and
 * returns how far the window's count of shown frames rose. Tests change one thing, then expect one
 * shown frame, and none once the scene has settled.
 */
#include <SDL.h>

#include <functional>
#include <string>

#include "WindowFixture.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

// A floor with a ghost and a lamp under a canvas with a panel, a label and a button.
class RestingWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the code
        // below would go on to use a window that was never opened.
        if (IsSkipped()) return;
        fixedCamera();
        ghost = &at(nullptr, "Ghost", 2, 0, 3).addComponent<engine::ShapeRenderer>();
        ghost->shape = engine::Shape::Circle;
        ghost->width = ghost->depth = 2;
        auto& ui = canvas();
        panel = &at(&ui, "Panel", 300, 300, 0).addComponent<engine::Image>();
        panel->width = panel->height = 200;
        label = &at(&ui, "Label", 540, 1500, 0).addComponent<engine::Text>();
        label->text = "Level 1";
        label->fontSize = 80;
        label->width = 600;
        label->height = 150;
    }

    // Frames drawn while nothing changes: the first one shows, the rest cost no drawing.
    long shownOver(int frames) {
        const long before = window().framesShown();
        for (int i = 0; i < frames; ++i) {
            engine().stepFrames(1, 1.0f / 60.0f);
            window().draw();
        }
        // The count runs on over the window's life, so only the difference belongs to this call.
        return window().framesShown() - before;
    }

    engine::ShapeRenderer* ghost = nullptr;
    engine::Image* panel = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(RestingWindowTest, AStillScreenIsNotDrawnAgainAndAnyChangeToItIs) {
    // The changes pile up on one scene, so their order matters: the panel is hidden after its fade
    // and fill cases, which would otherwise alter nothing visible.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"the ghost moves",
         [&] {
             ghost->transform().setLocalPosition({2.5f, 0, 3});
         }},
        {"the ghost turns red",
         [&] {
             ghost->color = {1, 0, 0, 1};
         }},
        {"the panel fades", [&] { panel->color.a = 0.5f; }},
        {"the panel fills less",
         [&] {
             panel->fillMethod = engine::FillMethod::Radial;
             panel->fillAmount = 0.4f;
         }},
        {"the label says more", [&] { label->text = "Level 2"; }},
        {"the panel hides", [&] { panel->gameObject().setActive(false); }},
        {"the lights go out", [&] { at(nullptr, "Lamp", 0, 0, 0).addComponent<engine::Light>().range = 3; }},
    };
    EXPECT_GE(shownOver(3), 1);
    EXPECT_EQ(shownOver(20), 0) << "an unchanged screen was drawn again";
    for (const auto& c : changes) {
        c.change();
        EXPECT_EQ(shownOver(1), 1) << c.what;
        // Two uncounted frames let the change settle before the ten that must cost nothing.
        shownOver(2);
        EXPECT_EQ(shownOver(10), 0) << c.what;
    }
}

TEST_F(RestingWindowTest, AnAnimatedScreenIsDrawnEveryFrameAndAWindowEventDrawsAStillOneAgain) {
    shownOver(5);
    for (int i = 1; i <= 10; ++i) {
        // The ghost moves from 2.1 to 3.0 in steps of 0.1, so each frame differs from the last.
        ghost->transform().setLocalPosition({2.0f + 0.1f * static_cast<float>(i), 0, 3});
        EXPECT_EQ(shownOver(1), 1) << "frame " << i;
    }
    shownOver(5);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    // The pushed event only sits in SDL's queue until it is pumped, and it must arrive before the
    // next draw to have an effect.
    window().pumpEvents();
    EXPECT_EQ(shownOver(1), 1);
}

}  // namespace
