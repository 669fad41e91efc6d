/*
 * Maps the game's floor to screen pixels. frame() either centres a view of fixed height on the
 * camera's position or fits the content's bounds, plus a margin, into the band that overlays leave
 * free. Both ways go through centred(), and the fitted one then replaces its scale. The band
 * depends on a Cover, which coverOf() measures from the hud objects beforehand and the caller
 * passes in. toPixels() uses the resulting centre and scale.
 */
#include "WorldView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace desktop {

namespace {
bool positive(float v) { return std::isfinite(v) && v > 0.0f; }

// The part of `area` no overlay covers; shares outside [0, 0.45] are held to it, so
// that some view always remains.
SDL_FRect uncovered(const SDL_FRect& area, float top, float bottom) {
    // The cap of 0.45 at each end leaves at least a tenth of the height; a share that is not
    // finite counts as no cover.
    const auto share = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 0.45f) : 0.0f; };
    const float t = share(top);
    const float b = share(bottom);
    return {area.x, area.y + area.h * t, area.w, area.h * (1.0f - t - b)};
}

// Fully transparent images and empty texts cover nothing; a button counts whenever it is enabled,
// and other kinds of element do not count.
bool drawn(const engine::UiElement& e) {
    if (!e.isEnabled()) return false;
    if (const auto* image = dynamic_cast<const engine::Image*>(&e)) return image->color.a > 0.0f;
    if (const auto* text = dynamic_cast<const engine::Text*>(&e)) return !text->text.empty();
    return dynamic_cast<const engine::Button*>(&e) != nullptr;
}

// Shares of its canvas's height that an object and its shown children cover; the screen
// is its primary canvas, of the same aspect.
void addCover(const engine::GameObject& o, WorldView::Cover& cover) {
    for (const auto* e : o.getComponents<engine::UiElement>()) {
        const engine::Canvas* canvas = e->canvas();
        if (canvas == nullptr || canvas->referenceHeight <= 0 || !drawn(*e)) continue;
        const engine::UiRect r = e->rect();
        const float height = static_cast<float>(canvas->referenceHeight);
        const float top = r.top / height;
        const float bottom = r.bottom / height;
        if (!std::isfinite(top) || !std::isfinite(bottom)) continue;
        // The element's middle picks the edge, and the gap up to that edge counts as covered: on a
        // canvas 1000 high, 20 to 100 gives a top cover of 0.1, and 900 to 980 a bottom cover of
        // 0.1.
        if ((top + bottom) * 0.5f < 0.5f)
            cover.top = std::max(cover.top, bottom);
        else
            cover.bottom = std::max(cover.bottom, 1.0f - top);
    }
    for (const auto& child : o.children())
        if (child->activeSelf()) addCover(*child, cover);
}
}  // namespace

void WorldView::Bounds::add(float x, float z) {
    if (!std::isfinite(x) || !std::isfinite(z)) return;
    // The first point sets all four sides; otherwise the zero defaults would pull the world's
    // origin into the bounds.
    if (empty) {
        minX = maxX = x;
        minZ = maxZ = z;
        empty = false;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minZ = std::min(minZ, z);
    maxZ = std::max(maxZ, z);
}

WorldView WorldView::centred(float x, float z, float viewHeight, const SDL_FRect& area) {
    WorldView view;
    view.areaCentre_ = {area.x + area.w * 0.5f, area.y + area.h * 0.5f};
    view.centreX_ = std::isfinite(x) ? x : 0.0f;
    view.centreZ_ = std::isfinite(z) ? z : 0.0f;
    // Height alone sets the scale: 600 pixels for 20 units give 30 pixels per unit.
    view.pixelsPerUnit_ = area.h / (positive(viewHeight) ? viewHeight : kDefaultViewHeight);
    return view;
}

WorldView WorldView::frame(const engine::Camera* camera, const Bounds& content, const SDL_FRect& area) {
    return frame(camera, content, area, Cover{});
}

WorldView WorldView::frame(const engine::Camera* camera, const Bounds& content, const SDL_FRect& area, Cover cover) {
    const bool fit = camera == nullptr || camera->fitToContent;
    // A framing camera rests at its parent's origin; shaken, it leaves it in its own view
    // plane: x to the right, y up the screen.
    const engine::Vec3 shake = camera != nullptr ? camera->transform().localPosition() : engine::Vec3{};
    const float shakeX = std::isfinite(shake.x) ? shake.x : 0.0f;
    const float shakeUp = std::isfinite(shake.y) ? shake.y : 0.0f;
    if (!fit || content.empty) {
        const engine::Vec3 at = camera != nullptr ? camera->transform().position() : engine::Vec3{};
        return centred(at.x, at.z, camera != nullptr ? camera->viewHeight : kDefaultViewHeight, area);
    }
    const float margin =
        camera != nullptr && std::isfinite(camera->margin) ? std::max(0.0f, camera->margin) : kDefaultMargin;
    const SDL_FRect band = camera != nullptr ? uncovered(area, std::max(camera->hudTop, cover.top),
                                                         std::max(camera->hudBottom, cover.bottom))
                                             : area;
    // The lower limit avoids a division by zero for a single point with no margin.
    const float width = std::max(content.maxX - content.minX + 2.0f * margin, 1e-3f);
    const float height = std::max(content.maxZ - content.minZ + 2.0f * margin, 1e-3f);
    WorldView view = centred((content.minX + content.maxX) * 0.5f + shakeX,
                             (content.minZ + content.maxZ) * 0.5f + shakeUp, height, band);
    // The tighter direction wins, so everything fits: 12 by 12 units in a band of 1200 by 600
    // pixels give min(100, 50) = 50.
    view.pixelsPerUnit_ = std::min(band.w / width, band.h / height);
    return view;
}

WorldView::Cover WorldView::coverOf(const engine::Camera& camera) {
    Cover cover;
    for (const auto& object : camera.hud)
        if (object && object->activeInHierarchy()) addCover(*object, cover);
    return cover;
}

SDL_FPoint WorldView::toPixels(engine::Vec3 world) const {
    // Pixel y grows downwards, so z is subtracted; the world's y plays no part.
    return {areaCentre_.x + (world.x - centreX_) * pixelsPerUnit_,
            areaCentre_.y - (world.z - centreZ_) * pixelsPerUnit_};
}

}  // namespace desktop
