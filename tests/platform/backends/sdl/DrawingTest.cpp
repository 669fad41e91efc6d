/*
 * Builds small scenes, draws them with shoot() and reads pixels back to check shapes, lights,
 * pictures and UI. The fixture's helpers each add an object with its component and return the
 * component, so a test can change it before the shot; changes made later would not be in the
 * picture. Points on the floor are found with worldPixel and points of the UI with canvasPixel.
 * Expected colours are the scene's 0 to 1 values times 255, compared with some tolerance.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "WindowFixture.h"
#include "platform/backends/sdl/WorldRenderer.h"
#include "platform/controls/FieldOfView.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Shape;

class DrawingTest : public WindowFixture {
protected:
    // Puts the shape on the floor, which spans x and z, at height 0. The size is the full width
    // and depth, so a shape of size 4 reaches 2 units to each side.
    engine::ShapeRenderer& shape(const std::string& name, Shape kind, Color color, float x, float z,
                                 float size = 2.0f) {
        auto& s = at(nullptr, name, x, 0.0f, z).addComponent<engine::ShapeRenderer>();
        s.shape = kind;
        s.color = color;
        s.width = s.depth = size;
        return s;
    }
    // The position is the panel's centre: one 200 high at y 200 reaches from 100 to 300.
    engine::Image& panel(engine::GameObject& parent, const std::string& name, Color color, float x, float y, float w,
                         float h) {
        auto& image = at(&parent, name, x, y, 0.0f).addComponent<engine::Image>();
        image.color = color;
        image.width = w;
        image.height = h;
        return image;
    }
    // The parent matters where lights are switched off together through the object that holds
    // them.
    engine::Light& light(engine::GameObject* parent, const std::string& name, engine::LightKind kind, float x, float z,
                         float range) {
        auto& l = at(parent, name, x, 0.0f, z).addComponent<engine::Light>();
        l.kind = kind;
        l.range = range;
        return l;
    }
    void writeSprite(const std::string& path, SDL_Color color) {
        // A path such as "test/dot" names a folder too, which has to exist before the PNG can be
        // saved. The ending is added here, so scenes name the sprite without it.
        std::filesystem::create_directories((dir_ / "sprites" / path).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        // The colour has to be packed for this surface's own pixel format before it can be used as
        // a fill value.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / "sprites" / (path + ".png")).string().c_str()), 0);
        SDL_FreeSurface(s);
    }
};

// The test scene: a canvas with a panel and a label over a few shapes on the floor.
TEST_F(DrawingTest, ShapesAndUiLandWhereTheSceneSaysInTheirColours) {
    fixedCamera();
    shape("Wall", Shape::Box, {0.1f, 0.3f, 0.9f, 1}, -3, 5);
    shape("Coin", Shape::Circle, {0.1f, 0.8f, 0.2f, 1}, 3, -5);
    auto& ui = canvas();
    panel(ui, "Panel", {0.9f, 0.1f, 0.1f, 1}, 200, 200, 300, 200);
    panel(ui, "Label back", {1, 1, 1, 1}, 540, 1700, 800, 200);
    auto& label = at(&ui, "Label", 540, 1700, 0).addComponent<engine::Text>();
    label.text = "Ghost Maze";
    label.fontSize = 100;
    label.width = 800;
    label.height = 200;
    label.color = {0, 0, 0, 1};
    shoot();

    // Worked from the scene's colour: 0.1, 0.3 and 0.9 times 255 are 25.5, 76.5 and 229.5, rounded
    // to 26, 77 and 230.
    EXPECT_TRUE(near(pixel(worldPixel(-3, 5)), 26, 77, 230)) << "box";
    EXPECT_TRUE(near(pixel(worldPixel(3, -5)), 26, 204, 51)) << "circle";
    EXPECT_TRUE(near(pixel(worldPixel(0, 0)), 51, 56, 77)) << "floor background";
    EXPECT_TRUE(near(pixel(canvasPixel(200, 200)), 230, 26, 26)) << "panel";
    // Canvas y grows downwards and the panel ends at 200 + 100 = 300, so 320 is just past its
    // lower edge.
    EXPECT_TRUE(near(pixel(canvasPixel(200, 320)), 51, 56, 77)) << "below the panel";
    // The two corners of the label's box: 540 minus and plus 400 across, 1700 minus and plus 100
    // down.
    const auto p = canvasPixel(140, 1600);
    const auto q = canvasPixel(940, 1800);
    const SDL_FRect labelArea{p.x, p.y, q.x - p.x, q.y - p.y};
    // Smoothed letter edges fall between the limits of 80 and 200 and count as neither, so the two
    // shares need not add up to 1.
    const double dark = share(labelArea, [](Rgba c) { return c.luma() < 80; });
    const double white = share(labelArea, [](Rgba c) { return c.luma() > 200; });
    EXPECT_GT(dark, 0.05) << "the label's letters";
    EXPECT_GT(white, 0.4) << "the panel behind the label";
}

TEST_F(DrawingTest, HiddenAndDisabledShapesAreNotDrawnAndHigherLayersCoverLower) {
    fixedCamera();
    // Two separate ways to hide a shape: this one switches off the whole object, the next only its
    // component.
    shape("Hidden", Shape::Box, {1, 0, 0, 1}, -4, 0).gameObject().setActive(false);
    shape("Off", Shape::Box, {1, 0, 0, 1}, 4, 0).setEnabled(false);
    // Created before the shape it must cover, so the order of creation alone would give the wrong
    // picture.
    auto& top = shape("Top", Shape::Box, {1, 1, 0, 1}, 0, 0, 2);
    top.layer = 2;
    shape("Under", Shape::Box, {0, 0, 1, 1}, 0, 0, 4);
    shoot();
    EXPECT_TRUE(near(pixel(worldPixel(-4, 0)), 51, 56, 77));
    EXPECT_TRUE(near(pixel(worldPixel(4, 0)), 51, 56, 77));
    EXPECT_TRUE(near(pixel(worldPixel(0, 0)), 255, 255, 0)) << "the higher layer, though listed first";
    // 1.5 lies outside the upper box, which ends at 1, but inside the lower one, which ends at 2.
    EXPECT_TRUE(near(pixel(worldPixel(1.5f, 1.5f)), 0, 0, 255)) << "the lower one around it";
}

// The character looks along its forward direction: turned to +x, its eyes are on the right.
TEST_F(DrawingTest, CharacterEyesFollowItsHeading) {
    fixedCamera();
    auto& hero = shape("Hero", Shape::Character, {1.0f, 0.55f, 0.1f, 1}, 0, 0, 4);
    // A quarter turn about the y axis takes the heading from +z, up in the picture, to +x, right
    // in the picture.
    hero.gameObject().transform().setEulerAngles({0, 90, 0});
    shoot();
    // Half the shape's size of 4. The points below are fractions of it, so the eye is looked for
    // at 0.5, 0.72.
    const float r = 2.0f;  // world units
    EXPECT_TRUE(near(pixel(worldPixel(0.25f * r, 0.36f * r)), 255, 255, 255, 30)) << "an eye on the right";
    EXPECT_TRUE(near(pixel(worldPixel(-0.5f * r, 0)), 255, 140, 26, 30)) << "the back of the body";
    EXPECT_FALSE(near(pixel(worldPixel(0, 0.4f * r)), 255, 255, 255, 30)) << "no eye on top";
}

// The player's "Death" and "Win" animation states are what a child sees of the end.
TEST_F(DrawingTest, CaughtCharacterGreysAndShutsItsEyesAWinnerGlows) {
    fixedCamera();
    auto& caught = shape("Caught", Shape::Character, {1.0f, 0.55f, 0.1f, 1}, -5, 0, 4);
    // Turned to +x as in the test before, so open eyes would show on the right.
    caught.gameObject().transform().setEulerAngles({0, 90, 0});
    caught.gameObject().addComponent<engine::Animator>().setTrigger("Death");
    auto& winner = shape("Winner", Shape::Character, {1.0f, 0.55f, 0.1f, 1}, 5, 0, 4);
    winner.gameObject().addComponent<engine::Animator>().setTrigger("Win");
    shoot();
    const float r = 2.0f;
    EXPECT_FALSE(near(pixel(worldPixel(-5 + 0.4f * r, 0.36f * r)), 255, 255, 255, 30)) << "shut eyes";
    const Rgba back = pixel(worldPixel(-5 - 0.5f * r, 0));
    // The unchanged orange has a gap between red and blue of about 255 - 26 = 229; greying brings
    // the channels closer together.
    EXPECT_LT(back.r - back.b, 150) << "the body is greyed";
    // Both points are equally high, one above the winner and one above the empty middle between
    // the two characters, so the difference in brightness is the glow.
    EXPECT_GT(pixel(worldPixel(5, 1.4f * r)).luma(), pixel(worldPixel(0, 1.4f * r)).luma() + 40)
        << "a glow around the winner";
}

TEST_F(DrawingTest, FitToContentFramesEveryShape) {
    auto& camera = engine().createObject("Main Camera").addComponent<engine::Camera>();
    camera.fitToContent = true;
    // Without a margin the outer edges of the boxes, at -51 and 51, must meet the sides of the
    // play area.
    camera.margin = 0.0f;
    shape("Far left", Shape::Box, {1, 0, 0, 1}, -50, 0, 2);
    shape("Far right", Shape::Box, {0, 1, 0, 1}, 50, 0, 2);
    shoot();
    const auto box = window().playArea().area;
    // Read only a few pixels in from the side, where a view framed too wide would show background.
    // The wide tolerance allows for blending at the edge.
    EXPECT_TRUE(near(pixel({box.x + 2, box.y + box.h * 0.5f}), 255, 0, 0, 60));
    EXPECT_TRUE(near(pixel({box.x + box.w - 3, box.y + box.h * 0.5f}), 0, 255, 0, 60));
}

// One level: whether the ambient light is switched on, and whether the floor far from the point
// light must then be dark.
struct DarkCase {
    const char* name;
    bool ambientShown;
    bool farIsDark;
    friend std::ostream& operator<<(std::ostream& out, const DarkCase& c) { return out << c.name; }
};

class DarknessTest : public DrawingTest, public ::testing::WithParamInterface<DarkCase> {};

// A dark level hides the ambient light: only the point light's surroundings show.
TEST_P(DarknessTest, FloorShowsOnlyAroundThePointLightWhenTheAmbientLightIsHidden) {
    fixedCamera();
    // A white floor on a layer below the default turns brightness into a direct measure of the
    // light that falls on it.
    shape("Floor", Shape::Box, {1, 1, 1, 1}, 0, 0, 30).layer = -1;
    auto& lights = engine().createObject("Lights");
    light(&lights, "Sun", engine::LightKind::Ambient, 0, 0, 0);
    // Switches off the parent, not the light itself: a light under an inactive object must not
    // count.
    lights.setActive(GetParam().ambientShown);
    light(nullptr, "Flash", engine::LightKind::Point, 4, 4, 3);
    shoot();
    EXPECT_GT(pixel(worldPixel(4, 4)).luma(), 200) << "under the light";
    // About 11.3 units from the point light (8 across and 8 down), far beyond its range of 3.
    const Rgba far = pixel(worldPixel(-4, -4));
    // Compares two truth values, so the same line demands darkness in one case and light in the
    // other.
    EXPECT_EQ(far.luma() < 40, GetParam().farIsDark) << far.luma();
    const double dark = share(window().playArea().area, [](Rgba c) { return c.luma() < 40; });
    if (GetParam().farIsDark) {
        EXPECT_GT(dark, 0.75);
    } else {
        EXPECT_LT(dark, 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DarknessTest,
                         ::testing::Values(DarkCase{"dark", false, true}, DarkCase{"lit", true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Steps through the rule for the ambient level: 1 with no light at all, 0 once a point light is
// there without an ambient one, and the ambient light's intensity as soon as there is one.
TEST_F(DrawingTest, SceneWithoutAnyLightIsLit) {
    EXPECT_EQ(desktop::WorldRenderer::ambientLevel(engine()), 1.0f);
    light(nullptr, "Flash", engine::LightKind::Point, 0, 0, 3);
    EXPECT_EQ(desktop::WorldRenderer::ambientLevel(engine()), 0.0f);
    auto& dim = light(nullptr, "Dusk", engine::LightKind::Ambient, 0, 0, 0);
    dim.intensity = 0.5f;
    EXPECT_FLOAT_EQ(desktop::WorldRenderer::ambientLevel(engine()), 0.5f);
}

TEST_F(DrawingTest, RadarConeIsAFaintAreaAlongTheGhostsHeading) {
    fixedCamera();
    auto& ghost = at(nullptr, "Ghost", 0, 0, 0);
    auto& radar = ghost.addComponent<controls::FieldOfView>();
    // With a radius of 5 and the ghost unturned, the point 3 units along +z is inside the cone and
    // the one 3 units behind is outside it.
    radar.viewRadius = 5.0f;
    radar.viewAngle = 60.0f;
    shoot();
    const Rgba ahead = pixel(worldPixel(0, 3));
    const Rgba behind = pixel(worldPixel(0, -3));
    EXPECT_GT(ahead.r, behind.r + 20) << "reddish ahead";
    EXPECT_LT(ahead.r, 200) << "but faint";
    EXPECT_TRUE(near(behind, 51, 56, 77, 5));
}

// A radial fill is a clock sweep from the top: a quarter covers the top-right only.
TEST_F(DrawingTest, RadialFillDrawsAPieClockwiseFromTheTop) {
    fixedCamera();
    auto& ui = canvas();
    auto& clock = panel(ui, "Clock", {1, 0.85f, 0, 1}, 540, 960, 400, 400);
    clock.fillMethod = engine::FillMethod::Radial;
    // A quarter of the full turn is 90 degrees, from the top round to the right.
    clock.fillAmount = 0.25f;
    shoot();
    // The points lie 100 units across and 100 up or down from the centre, about 141 away and so
    // within the 200 to the panel's edge. Each sits in the middle of its quarter, clear of the
    // sweep's borders.
    EXPECT_TRUE(near(pixel(canvasPixel(640, 860)), 255, 217, 0)) << "top right";
    EXPECT_FALSE(near(pixel(canvasPixel(440, 860)), 255, 217, 0)) << "top left";
    EXPECT_FALSE(near(pixel(canvasPixel(640, 1060)), 255, 217, 0)) << "bottom right";
}

TEST_F(DrawingTest, PicturesComeFromTheContentFolder) {
    writeSprite("test/dot", {255, 0, 255, 255});
    fixedCamera();
    // The shape's own colour is white, so magenta can come only from the picture file.
    shape("Pictured", Shape::Box, {1, 1, 1, 1}, -3, 0).sprite = {"test/dot"};
    shape("Missing", Shape::Box, {0, 1, 0, 1}, 3, 0).sprite = {"test/none"};
    auto& ui = canvas();
    panel(ui, "Icon", {1, 1, 1, 1}, 540, 300, 200, 200).sprite = {"test/dot"};
    shoot();
    EXPECT_TRUE(near(pixel(worldPixel(-3, 0)), 255, 0, 255));
    EXPECT_TRUE(near(pixel(worldPixel(3, 0)), 0, 255, 0)) << "a missing picture falls back to the colour";
    EXPECT_TRUE(near(pixel(canvasPixel(540, 300)), 255, 0, 255));
}

// Not interactable: washed out towards grey; held down: darker.
TEST_F(DrawingTest, ButtonsShowPressedAndDisabledLooks) {
    fixedCamera();
    auto& ui = canvas();
    // The button gets the same size as its image, so the area that takes the press is the area
    // that is drawn.
    auto makeButton = [&](const std::string& name, float x) -> engine::Button& {
        auto& image = panel(ui, name, {1, 0.5f, 0, 1}, x, 1400, 240, 240);
        auto& button = image.gameObject().addComponent<engine::Button>();
        button.width = button.height = 240;
        return button;
    };
    makeButton("Normal", 200);
    makeButton("Off", 540).interactable = false;
    makeButton("Held", 880);
    const auto held = canvasPixel(880, 1400);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = static_cast<int>(held.x);
    down.button.y = static_cast<int>(held.y);
    // No release follows, so the button is still held down when the picture is taken.
    SDL_PushEvent(&down);
    ASSERT_TRUE(window().pumpEvents());
    frames(1);  // the engine's UI takes the press
    shoot();
    const Rgba normal = pixel(canvasPixel(200, 1400));
    const Rgba off = pixel(canvasPixel(540, 1400));
    const Rgba pressed = pixel(canvasPixel(880, 1400));
    EXPECT_TRUE(near(normal, 255, 128, 0, 10));
    // Red minus blue serves as a measure of colour: about 255 for the normal orange, so the
    // disabled button must stay below about 127.
    EXPECT_LT(off.r - off.b, (normal.r - normal.b) / 2) << "less colourful";
    EXPECT_LT(pressed.luma(), normal.luma() - 20);
    // Rules out that the pressed button became darker by turning grey.
    EXPECT_GT(pressed.r - pressed.b, 150) << "still orange";
}

// A long word on a button made for one short line is drawn smaller, on one line, inside
// the button; the same label left to its font size runs out of it.
TEST_F(DrawingTest, LabelsShrinkToFitTheirBox) {
    fixedCamera();
    auto& ui = canvas();
    auto label = [&](const std::string& name, float y, bool fit) {
        // The white panel reaches well beyond the text's box of 500 by 130, so that dark letters
        // running out of the box can be seen.
        panel(ui, name + " back", {1, 1, 1, 1}, 540, y, 1000, 300);
        auto& text = at(&ui, name, 540, y, 0).addComponent<engine::Text>();
        text.text = "Siguiente nivel";
        text.fontSize = 120;
        text.width = 500;
        text.height = 130;
        text.color = {0, 0, 0, 1};
        text.shrinkToFit = fit;
    };
    label("Fitted", 600, true);
    label("Overflowing", 1300, false);
    shoot();
    const auto ink = [](Rgba c) { return c.luma() < 80; };
    // Takes edges in canvas units and returns the rectangle in picture pixels, as share() expects.
    const auto area = [&](float left, float top, float right, float bottom) {
        const auto p = canvasPixel(left, top);
        const auto q = canvasPixel(right, bottom);
        return SDL_FRect{p.x, p.y, q.x - p.x, q.y - p.y};
    };
    // The fitted label's box: 540 minus and plus 250 across, 600 minus and plus 65 down.
    EXPECT_GT(share(area(290, 535, 790, 665), ink), 0.05) << "the fitted label's letters";
    // The strips beside the box start 5 units away from it, so a smoothed edge does not count as
    // spilling, and they stay on the white panel.
    EXPECT_EQ(share(area(60, 460, 285, 740), ink), 0.0) << "nothing left of its box";
    EXPECT_EQ(share(area(795, 460, 1020, 740), ink), 0.0) << "nothing right of its box";
    EXPECT_EQ(share(area(290, 460, 790, 530), ink), 0.0) << "one line: nothing above its box";
    // A label that is too long may run out sideways or wrap and grow upwards; adding both strips
    // accepts either.
    EXPECT_GT(share(area(60, 1160, 285, 1440), ink) + share(area(290, 1160, 790, 1230), ink), 0.0)
        << "without fitting, the label spills out";
}

}  // namespace
