#pragma once

#include <SDL_render.h>

#include <vector>

#include "Letterbox.h"
#include "Painter.h"

namespace engine {
class Button;
class Canvas;
class Engine;
class Image;
class Text;
class UiElement;
}  // namespace engine

namespace controls {
class Joystick;
}

namespace desktop {

class SpriteCache;
class TextCache;

// Draws the canvases over the world, lowest sort order first and in tree order within
// a canvas (the order in which the engine hit-tests them): images as rounded panels or
// pictures with their fill, labels, buttons with pressed and disabled looks, and the
// on-screen joystick while it is dragged.
class UiRenderer {
public:
    UiRenderer(DrawTarget& target, SpriteCache& sprites, TextCache& texts);

    // `pointerSpace`: the canvas space that pointer input is given in; `pressed`: the
    // button the pointer is holding down, if any. The overlay canvases are left for
    // drawOverlays(), after whatever the window draws over the game.
    void draw(const engine::Engine& engine, const Letterbox& pointerSpace, const engine::Button* pressed);
    void drawOverlays(const engine::Engine& engine, const Letterbox& pointerSpace, const engine::Button* pressed);

    // The canvas whose reference resolution lays out the window: the first shown one of
    // the lowest sort order; nullptr when the scene has none.
    static const engine::Canvas* primaryCanvas(const engine::Engine& engine);

private:
    // How a button (and what is drawn on it) looks right now.
    struct Look {
        bool onButton = false;
        bool pressed = false;
        bool disabled = false;
    };
    static Look lookOf(const engine::UiElement& element, const engine::Button* pressed);
    static bool hasImageVisual(const engine::Button& button);

    void drawLayers(const engine::Engine& engine, const Letterbox& pointerSpace, const engine::Button* pressed,
                    bool overlays);
    void drawElement(const engine::UiElement& element, const Letterbox& box, const engine::Button* pressed);
    void drawImage(const engine::Image& image, const Letterbox& box, Look look);
    void drawColourPanel(const engine::Image& image, const SDL_FRect& rect, const Letterbox& box, SDL_Color color,
                         Look look);
    void drawText(const engine::Text& text, const Letterbox& box, Look look);
    void drawPlainButton(const engine::Button& button, const Letterbox& box, Look look);
    void drawJoystick(const controls::Joystick& joystick, const Letterbox& box);

    Painter painter_;
    SpriteCache& sprites_;
    TextCache& texts_;
};

}  // namespace desktop
