/*
 * Turns the engine's laid-out UI layers into draw calls on a DrawTarget. draw() paints the
 * ordinary canvases and then the dragged joysticks, while drawOverlays() paints the overlay
 * canvases; both go through drawLayers(), which works out a Letterbox for each canvas and hands
 * its elements to drawElement(). There the nearest button gives the element its Look, and the
 * image, label or plain-button routine maps canvas units to pixels and adjusts size and colour to
 * that look. Nothing about the scene is kept between calls, but pictures from the SpriteCache are
 * tinted while they are drawn and have to be set back to white afterwards.
 */
#include "UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "SpriteCache.h"
#include "TextCache.h"
#include "platform/controls/Joystick.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/math/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiSystem.h"

namespace desktop {

namespace {
// Pressed buttons sink a little; their shadow is a few canvas units deep.
constexpr float kPressedShrink = 0.95f;
constexpr float kShadowDepth = 8.0f;
// In canvas units, so it is multiplied by the box scale before it is compared with pixels.
constexpr float kMaxDefaultCorner = 32.0f;

// Disabled controls are washed out towards grey; pressed ones are darker.
SDL_Color withLook(SDL_Color c, bool pressed, bool disabled) {
    // Tested before pressed, so a control that is both looks disabled.
    if (disabled) {
        // The weights add up to 1, as do the 0.3 and 0.7 of the wash, so results stay within a
        // byte. Pure red (255, 0, 0) has grey 76.5 and becomes (130, 53, 53), and an alpha of 255
        // drops to 153.
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        auto wash = [&](Uint8 v) { return static_cast<Uint8>(v * 0.3f + grey * 0.7f); };
        return {wash(c.r), wash(c.g), wash(c.b), static_cast<Uint8>(c.a * 0.6f)};
    }
    if (pressed)
        return {static_cast<Uint8>(c.r * 0.8f), static_cast<Uint8>(c.g * 0.8f), static_cast<Uint8>(c.b * 0.8f), c.a};
    return c;
}

// Converts two opposite corners and sorts them with min and abs, so width and height come out
// non-negative even if the rectangle's top and bottom are swapped on the screen.
SDL_FRect pixelRect(const engine::UiRect& r, const Letterbox& box) {
    const SDL_FPoint tl = box.toPixels(r.left, r.top);
    const SDL_FPoint br = box.toPixels(r.right, r.bottom);
    return {std::min(tl.x, br.x), std::min(tl.y, br.y), std::abs(br.x - tl.x), std::abs(br.y - tl.y)};
}

// Scales about the centre: at 0.95 a 200 pixel wide rectangle becomes 190 wide and its left edge
// moves in by 5.
SDL_FRect shrunk(const SDL_FRect& r, float f) {
    return {r.x + r.w * (1 - f) * 0.5f, r.y + r.h * (1 - f) * 0.5f, r.w * f, r.h * f};
}

// NaN would pass through std::clamp unchanged and then reach casts to int, so a fill that is not
// finite counts as empty, infinity included.
float clampedFill(float amount) { return std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f; }

// Starts at the element's own object and climbs through the parents, so with nested buttons the
// nearest one decides.
const engine::Button* buttonAtOrAbove(const engine::UiElement& e) {
    for (const engine::GameObject* o = &e.gameObject(); o != nullptr; o = o->parent())
        if (const auto* b = o->getComponent<engine::Button>()) return b;
    return nullptr;
}
}  // namespace

// Both caches are kept by reference and have to outlive the renderer.
UiRenderer::UiRenderer(DrawTarget& target, SpriteCache& sprites, TextCache& texts)
    : painter_(target), sprites_(sprites), texts_(texts) {}

const engine::Canvas* UiRenderer::primaryCanvas(const engine::Engine& engine) {
    const engine::Canvas* best = nullptr;
    engine.visitShown([&](engine::GameObject& o) {
        // The strict comparison keeps the canvas visited first when sort orders are equal.
        if (const auto* c = o.getComponent<engine::Canvas>(); c != nullptr && c->isEnabled())
            if (best == nullptr || c->sortOrder < best->sortOrder) best = c;
        return true;
    });
    return best;
}

// Images and labels take on the look of the button they sit on, so the whole button changes
// together. An element with no button at or above it gets the default, plain look.
UiRenderer::Look UiRenderer::lookOf(const engine::UiElement& element, const engine::Button* pressed) {
    const engine::Button* button = buttonAtOrAbove(element);
    if (button == nullptr) return {};
    // A held button that cannot be clicked is not shown as pressed. A null `pressed` matches
    // nothing here, since `button` is not null.
    return {true, button == pressed && button->canClick(), !button->interactable};
}

// Tells drawElement() whether an image already stands for the button; if so, the plain panel is
// left out, as it would double the image.
bool UiRenderer::hasImageVisual(const engine::Button& button) {
    return button.gameObject().getComponentInChildren<engine::Image>() != nullptr;
}

void UiRenderer::draw(const engine::Engine& engine, const Letterbox& pointerSpace, const engine::Button* pressed) {
    drawLayers(engine, pointerSpace, pressed, false);
    // Joysticks come after the canvases so that they lie on top, and are placed in pointerSpace
    // itself rather than in the box of one canvas.
    for (const auto* joystick : engine.findObjectsOfType<controls::Joystick>())
        if (joystick->dragging()) drawJoystick(*joystick, pointerSpace);
}

void UiRenderer::drawOverlays(const engine::Engine& engine, const Letterbox& pointerSpace,
                              const engine::Button* pressed) {
    drawLayers(engine, pointerSpace, pressed, true);
}

void UiRenderer::drawLayers(const engine::Engine& engine, const Letterbox& pointerSpace, const engine::Button* pressed,
                            bool overlays) {
    // Shadows, washed-out controls and the joystick's discs are translucent, so blending has to be
    // on before anything is drawn.
    painter_.target().blendMode(SDL_BLENDMODE_BLEND);
    for (const auto& layer : engine.ui().layers()) {
        // The two callers pass opposite flags, so each layer is painted by exactly one of them.
        if (layer.canvas->overlay != overlays) continue;
        // Canvases may differ in reference size, so the box and its scale are worked out per
        // layer.
        const Letterbox box = pointerSpace.inner(static_cast<float>(layer.canvas->referenceWidth),
                                                 static_cast<float>(layer.canvas->referenceHeight));
        for (const auto* element : layer.elements) drawElement(*element, box, pressed);
    }
}

void UiRenderer::drawElement(const engine::UiElement& element, const Letterbox& box, const engine::Button* pressed) {
    // A disabled component is not drawn at all, unlike an element on a button that is not
    // interactable, which is drawn washed out.
    if (!element.isEnabled()) return;
    const Look look = lookOf(element, pressed);
    if (const auto* image = dynamic_cast<const engine::Image*>(&element)) {
        drawImage(*image, box, look);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(&element)) {
        drawText(*text, box, look);
    } else if (const auto* button = dynamic_cast<const engine::Button*>(&element)) {
        if (!hasImageVisual(*button)) drawPlainButton(*button, box, look);
    }
}

void UiRenderer::drawImage(const engine::Image& image, const Letterbox& box, Look look) {
    SDL_FRect rect = pixelRect(image.rect(), box);
    if (look.pressed) rect = shrunk(rect, kPressedShrink);
    const SDL_Color color = withLook(Painter::toSdl(image.color), look.pressed, look.disabled);
    // Checked after the look is applied and before the sprite is looked up: a fully transparent
    // image costs nothing more.
    if (color.a == 0) return;
    // Without a fill method the fill amount is ignored and the picture is shown whole.
    const float fill = image.fillMethod == engine::FillMethod::None ? 1.0f : clampedFill(image.fillAmount);
    SDL_Texture* picture = sprites_.texture(image.sprite);
    if (picture == nullptr) {
        drawColourPanel(image, rect, box, color, look);
        return;
    }
    painter_.target().textureTint(picture, color);
    switch (image.fillMethod) {
        case engine::FillMethod::None: {
            // A picture turned about the viewing axis (a wheel) turns on the screen; SDL's
            // angle is clockwise, as a positive turn is on a canvas whose y grows downwards.
            const float angle = image.transform().rotation().eulerAngles().z;
            // An angle that is not finite falls back to the upright copy.
            if (std::isfinite(angle) && angle != 0.0f)
                painter_.target().copyTurned(picture, rect, angle);
            else
                painter_.target().copy(picture, nullptr, rect);
            break;
        }
        case engine::FillMethod::Radial:
            painter_.texturedRadial(picture, rect, fill, color);
            break;
        // Source and target are cut by the same share, so the picture is uncovered rather than
        // squeezed. A picture 40 pixels high at a vertical fill of 0.25 uses its rows from 30 on,
        // 10 of them, and covers the bottom quarter of the rectangle.
        case engine::FillMethod::Horizontal:
        case engine::FillMethod::Vertical: {
            int w = 0;
            int h = 0;
            SDL_QueryTexture(picture, nullptr, nullptr, &w, &h);
            const bool across = image.fillMethod == engine::FillMethod::Horizontal;
            // Horizontal fills from the left, vertical from the bottom.
            const SDL_Rect src = across ? SDL_Rect{0, 0, static_cast<int>(w * fill), h}
                                        : SDL_Rect{0, static_cast<int>(h * (1 - fill)), w, static_cast<int>(h * fill)};
            const SDL_FRect dst = across ? SDL_FRect{rect.x, rect.y, rect.w * fill, rect.h}
                                         : SDL_FRect{rect.x, rect.y + rect.h * (1 - fill), rect.w, rect.h * fill};
            painter_.target().copy(picture, &src, dst);
            break;
        }
    }
    // The cache can hand the same texture to another image, which must not inherit this tint.
    painter_.target().textureTint(picture, {255, 255, 255, 255});
}

void UiRenderer::drawColourPanel(const engine::Image& image, const SDL_FRect& rect, const Letterbox& box,
                                 SDL_Color color, Look look) {
    const float fill = clampedFill(image.fillAmount);
    // The three fills return from inside the switch, so the authored corner radius, the
    // full-screen rule and the shadow below apply to unfilled panels.
    switch (image.fillMethod) {
        case engine::FillMethod::Radial:
            // A clock face: the pie of the fill inside the element's ellipse.
            painter_.fillPie({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, rect.w * 0.5f, rect.h * 0.5f, 0.0f,
                             360.0f * fill, color, color);
            return;
        case engine::FillMethod::Horizontal: {
            const SDL_FRect part{rect.x, rect.y, rect.w * fill, rect.h};
            // The radius follows the filled part, not the whole bar: a 200 by 20 bar at 0.5 gets 4
            // pixels, and at 0.05, when 10 pixels are left, it gets 2.
            painter_.fillRoundedRect(part, std::min(part.w, part.h) * 0.2f, color);
            return;
        }
        case engine::FillMethod::Vertical: {
            const SDL_FRect part{rect.x, rect.y + rect.h * (1 - fill), rect.w, rect.h * fill};
            painter_.fillRoundedRect(part, std::min(part.w, part.h) * 0.2f, color);
            return;
        }
        case engine::FillMethod::None:
            break;
    }
    // Soft corners unless authored otherwise; a panel that covers the screen stays square.
    const bool fullScreen = rect.w >= box.area.w * 0.95f && rect.h >= box.area.h * 0.95f;
    // An authored radius is in canvas units. The default is 18% of the shorter side with a cap: at
    // scale 1, a side of 100 gives 18, and one of 300 would give 54 but is held at 32.
    float radius = image.cornerRadius > 0.0f
                       ? image.cornerRadius * box.scale()
                       : std::min(std::min(rect.w, rect.h) * 0.18f, kMaxDefaultCorner * box.scale());
    if (fullScreen && image.cornerRadius <= 0.0f) radius = 0.0f;
    // The shadow goes below the panel, so it is painted first. Leaving it out for a pressed button
    // makes the button seem to sink.
    if (look.onButton && !look.pressed && !look.disabled) {
        const SDL_FRect shadow{rect.x, rect.y + kShadowDepth * box.scale(), rect.w, rect.h};
        painter_.fillRoundedRect(shadow, radius, {0, 0, 0, static_cast<Uint8>(color.a * 0.25f)});
    }
    painter_.fillRoundedRect(rect, radius, color);
}

void UiRenderer::drawText(const engine::Text& text, const Letterbox& box, Look look) {
    SDL_FRect rect = pixelRect(text.rect(), box);
    // The object's vertical scale enlarges the letters too; abs keeps the size positive for a
    // mirrored object.
    float size = static_cast<float>(text.fontSize) * box.scale() * std::abs(text.transform().lossyScale().y);
    if (look.pressed) {
        rect = shrunk(rect, kPressedShrink);
        // The box and the letters shrink by the same factor, so the label keeps its place on the
        // sinking button.
        size *= kPressedShrink;
    }
    // The pressed flag is deliberately false here: the label keeps its full colour while the panel
    // beneath darkens.
    const SDL_Color color = withLook(Painter::toSdl(text.color), false, look.disabled);
    // Rounding NaN or infinity to an integer has no defined result, so such sizes become 0.
    const auto pixels = [](float v) { return static_cast<int>(std::lround(std::isfinite(v) ? v : 0.0f)); };
    int pixelSize = pixels(size);
    int wrapWidth = static_cast<int>(rect.w);
    if (text.shrinkToFit) {
        // Brings the minimum to the same pixel scale as `size`: font size 40 drawn at 60 pixels
        // with a minimum of 20 gives 30. The max avoids a division by zero.
        const float minSize =
            static_cast<float>(text.minFontSize) * size / static_cast<float>(std::max(1, text.fontSize));
        const TextCache::Fit fit =
            texts_.fit(text.text, pixelSize, pixels(minSize), static_cast<int>(rect.w), static_cast<int>(rect.h));
        pixelSize = fit.pixelSize;
        // A width of 0 asks the cache for one line; keeping the box width could break a label that
        // was measured to fit unbroken.
        if (!fit.wrapped) wrapWidth = 0;
    }
    const auto* rendered = texts_.get(text.text, pixelSize, color, wrapWidth, text.align);
    if (rendered == nullptr) return;
    const float w = static_cast<float>(rendered->width);
    const float h = static_cast<float>(rendered->height);
    // A label 60 wide in a box of 100 starts 20 in when centred, 40 in when right-aligned. One
    // larger than its box sticks out evenly on both sides when centred.
    float x = rect.x + (rect.w - w) * 0.5f;
    if (text.align == engine::TextAlign::Left) x = rect.x;
    if (text.align == engine::TextAlign::Right) x = rect.x + rect.w - w;
    const SDL_FRect dst{x, rect.y + (rect.h - h) * 0.5f, w, h};
    painter_.target().copy(rendered->texture, nullptr, dst);
}

// A button with no picture of its own still has to be seen and pressed.
void UiRenderer::drawPlainButton(const engine::Button& button, const Letterbox& box, Look look) {
    SDL_FRect rect = pixelRect(button.rect(), box);
    if (look.pressed) rect = shrunk(rect, kPressedShrink);
    // Taken from the shrunken rectangle, so the corners keep their proportion while pressed.
    const float radius = std::min(rect.w, rect.h) * 0.3f;
    const SDL_Color color = withLook({255, 176, 32, 255}, look.pressed, look.disabled);
    if (!look.pressed && !look.disabled) {
        painter_.fillRoundedRect({rect.x, rect.y + kShadowDepth * box.scale(), rect.w, rect.h}, radius, {0, 0, 0, 64});
    }
    painter_.fillRoundedRect(rect, radius, color);
}

void UiRenderer::drawJoystick(const controls::Joystick& joystick, const Letterbox& box) {
    const engine::Vec3 c = joystick.centre();
    const engine::Vec3 k = joystick.knob();
    // A radius that is zero, negative or not finite is replaced by 100 canvas units.
    const float radius =
        (std::isfinite(joystick.radius) && joystick.radius > 0.0f ? joystick.radius : 100.0f) * box.scale();
    // A drag started at the canvas edge or in the bars is drawn whole, just inside the
    // canvas; ring and knob move together, so the knob still shows the push.
    const float reach = radius * 1.08f;
    SDL_FPoint centre = box.toPixels(c.x, c.y);
    // The shift is how far the centre must move to bring the whole ring inside. With an area
    // starting at 0 and a radius of 100 pixels, reach is 108, so a press at x = 30 moves ring and
    // knob right by 78.
    const SDL_FPoint shift{std::clamp(centre.x, box.area.x + reach, box.area.x + box.area.w - reach) - centre.x,
                           std::clamp(centre.y, box.area.y + reach, box.area.y + box.area.h - reach) - centre.y};
    centre = {centre.x + shift.x, centre.y + shift.y};
    SDL_FPoint knob = box.toPixels(k.x, k.y);
    knob = {knob.x + shift.x, knob.y + shift.y};
    // Painted from back to front: each smaller disc covers the middle of the one before and leaves
    // its edge showing as a rim.
    painter_.fillCircle(centre, radius * 1.08f, {255, 255, 255, 110});
    painter_.fillCircle(centre, radius, {40, 60, 110, 90});
    painter_.fillCircle(knob, radius * 0.48f, {20, 30, 60, 70});
    painter_.fillCircle(knob, radius * 0.44f, {255, 255, 255, 230});
    painter_.fillCircle(knob, radius * 0.3f, {110, 190, 255, 255});
}

}  // namespace desktop
