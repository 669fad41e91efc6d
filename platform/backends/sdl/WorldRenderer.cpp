/*
 * Draws the game world seen from above: floor shapes, the view areas of FieldOfView components
 * and, on top, the darkness with its lights. draw() first gathers what is shown into a Scene,
 * frames it with a WorldView, and then paints in a fixed order that decides what covers what.
 * Shapes are reduced to a Footprint, a centre with two half-axis vectors in pixels, so the drawing
 * routines work in the shape's own directions and need no rotation maths. The animation state of
 * an object changes how its shape looks, and the darkness depends on the ambient level of the
 * scene's lights.
 */
#include "WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SpriteCache.h"
#include "platform/controls/FieldOfView.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/ShapeRenderer.h"

namespace desktop {

using engine::Vec3;

namespace {

// Scales the colour channels and leaves alpha alone, so a translucent shape keeps its translucency
// in its rim as well.
SDL_Color shade(SDL_Color c, float f) {
    return {Painter::byte(c.r / 255.0f * f), Painter::byte(c.g / 255.0f * f), Painter::byte(c.b / 255.0f * f), c.a};
}

// Halfway to grey: how a character that has been caught looks.
SDL_Color faded(SDL_Color c) {
    // Integer weights of 3, 6 and 1 tenths. Pure red has grey 76 and becomes (165, 38, 38).
    const int grey = (c.r * 3 + c.g * 6 + c.b) / 10;
    return {static_cast<Uint8>((c.r + grey) / 2), static_cast<Uint8>((c.g + grey) / 2),
            static_cast<Uint8>((c.b + grey) / 2), c.a};
}

// The animation state a character's drawing shows.
enum class Mood { Normal, Caught, Won };
// An object without an animator, or in some other state, is Normal.
Mood moodOf(const engine::ShapeRenderer& shape) {
    const auto* animator = shape.gameObject().getComponent<engine::Animator>();
    if (animator == nullptr) return Mood::Normal;
    if (animator->state == "Death") return Mood::Caught;
    if (animator->state == "Win") return Mood::Won;
    return Mood::Normal;
}

// 0 for a standing piece, rising to 1 as a piece that was told to "Fall" crumbles away.
float fallOf(const engine::ShapeRenderer& shape) {
    constexpr double kFallSeconds = 0.6;
    const auto* animator = shape.gameObject().getComponent<engine::Animator>();
    if (animator == nullptr || animator->state != "Fall") return 0.0f;
    // Half crumbled after 0.3 seconds; from 0.6 seconds on it stays at 1 for as long as the state
    // is "Fall".
    return static_cast<float>(std::clamp(animator->stateSeconds() / kFallSeconds, 0.0, 1.0));
}

SDL_FPoint add(SDL_FPoint a, SDL_FPoint b) { return {a.x + b.x, a.y + b.y}; }
SDL_FPoint sub(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }
SDL_FPoint mul(SDL_FPoint a, float s) { return {a.x * s, a.y * s}; }
float length(SDL_FPoint a) { return std::hypot(a.x, a.y); }
// A vector of almost no length gives straight up on the screen instead of a division by zero, so a
// shape squashed flat still has directions to draw along.
SDL_FPoint unit(SDL_FPoint a) {
    const float l = length(a);
    return l > 1e-6f ? mul(a, 1.0f / l) : SDL_FPoint{0.0f, -1.0f};
}

// Degrees clockwise from up on the screen of a direction on the floor.
float screenHeading(Vec3 forward) { return std::atan2(forward.x, forward.z) * 180.0f / std::numbers::pi_v<float>; }

// Searches the object and everything below it. Whether a light is enabled is not asked, which
// matters to ambientLevel(): a scene with its lights switched off is dark, not fully lit.
bool anyLight(const engine::GameObject& o) {
    if (o.getComponent<engine::Light>() != nullptr) return true;
    return std::any_of(o.children().begin(), o.children().end(), [](const auto& c) { return anyLight(*c); });
}

// A shape's footprint: its centre and the pixel vectors of its half width and half depth.
struct Footprint {
    SDL_FPoint centre, ax, az;
};

// Transforms the centre and two edge midpoints and subtracts, so position, rotation, scale and the
// view's zoom are all contained in the result. An unrotated, unscaled shape 4 wide at 50 pixels
// per unit has an `ax` 100 pixels long.
Footprint footprint(const engine::ShapeRenderer& shape, const WorldView& view) {
    const auto& t = shape.transform();
    const SDL_FPoint c = view.toPixels(t.transformPoint({0, 0, 0}));
    return {c, sub(view.toPixels(t.transformPoint({shape.width * 0.5f, 0, 0})), c),
            sub(view.toPixels(t.transformPoint({0, 0, shape.depth * 0.5f})), c)};
}

// The points run around the edge in order, as a convex outline needs; swapping two would make the
// sides cross.
std::array<SDL_FPoint, 4> corners(const Footprint& f) {
    // Top-left, top-right, bottom-right, bottom-left as seen with the shape unrotated.
    return {add(sub(f.centre, f.ax), f.az), add(add(f.centre, f.ax), f.az), sub(add(f.centre, f.ax), f.az),
            sub(sub(f.centre, f.ax), f.az)};
}
}  // namespace

WorldRenderer::WorldRenderer(DrawTarget& target, SpriteCache& sprites)
    : painter_(target), sprites_(sprites), lightMap_(target) {}

// Sums the enabled ambient lights, each counted as its strongest colour channel times its
// intensity. A light of (0.5, 0.4, 0.2) at intensity 0.6 adds 0.3. Negative and non-finite values
// add nothing, and the sum is capped at 1.
float WorldRenderer::ambientLevel(const engine::Engine& engine) {
    const bool sceneHasLights =
        std::any_of(engine.roots().begin(), engine.roots().end(), [](const auto& r) { return anyLight(*r); });
    // A scene made without lights is shown at full brightness, as drawDarkness() does nothing at
    // 1.
    if (!sceneHasLights) return 1.0f;
    float level = 0.0f;
    for (const engine::Light* light : engine.findObjectsOfType<engine::Light>()) {
        if (!light->isEnabled() || light->kind != engine::LightKind::Ambient) continue;
        const auto& c = light->color;
        const float brightness = std::max({c.r, c.g, c.b}) * light->intensity;
        if (std::isfinite(brightness)) level += std::max(0.0f, brightness);
    }
    return std::min(level, 1.0f);
}

// One walk over the shown objects fills the lists, the bounds and the camera. The Scene holds
// plain pointers to components owned by the engine, so it is meant to live no longer than the draw
// that made it.
WorldRenderer::Scene WorldRenderer::collect(const engine::Engine& engine) {
    Scene scene;
    engine.visitShown([&](engine::GameObject& o) {
        for (const auto* shape : o.getComponents<engine::ShapeRenderer>()) {
            if (!shape->isEnabled()) continue;
            scene.shapes.push_back(shape);
            const auto& t = shape->transform();
            // All four corners are transformed, as a rotated shape reaches further along x or z
            // than its width and depth say.
            for (float u : {-0.5f, 0.5f})
                for (float v : {-0.5f, 0.5f}) {
                    const Vec3 p = t.transformPoint({shape->width * u, 0, shape->depth * v});
                    scene.bounds.add(p.x, p.z);
                }
        }
        for (const auto* light : o.getComponents<engine::Light>())
            if (light->isEnabled() && light->kind == engine::LightKind::Point) scene.pointLights.push_back(light);
        for (const auto* radar : o.getComponents<controls::FieldOfView>())
            if (radar->isEnabled()) scene.radars.push_back(radar);
        // The first enabled camera met in the walk is used; later ones are ignored.
        if (scene.camera == nullptr)
            if (const auto* camera = o.getComponent<engine::Camera>(); camera != nullptr && camera->isEnabled())
                scene.camera = camera;
        return true;
    });
    // Lower layers are painted first. The sort has to be stable: shapes of one layer keep the
    // order of the walk, so overlapping ones do not swap places between frames.
    std::stable_sort(scene.shapes.begin(), scene.shapes.end(),
                     [](const auto* a, const auto* b) { return a->layer < b->layer; });
    return scene;
}

void WorldRenderer::draw(const engine::Engine& engine, const SDL_FRect& area, SDL_FPoint shake) {
    DrawTarget& r = painter_.target();
    const Scene scene = collect(engine);
    // The shake moves the view but not the clip, the background or the darkness, which use the
    // unshaken area; otherwise a strip at the edge would be left bare.
    const SDL_FRect shaken{area.x + shake.x, area.y + shake.y, area.w, area.h};
    const WorldView::Cover cover = scene.camera != nullptr ? WorldView::coverOf(*scene.camera) : WorldView::Cover{};
    const WorldView view = WorldView::frame(scene.camera, scene.bounds, shaken, cover);

    const SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(std::ceil(area.w)),
                        static_cast<int>(std::ceil(area.h))};
    r.clip(&clip);
    // With no camera in the scene, the background of a default-constructed Camera is used.
    const SDL_Color bg =
        Painter::toSdl(scene.camera != nullptr ? scene.camera->background : engine::Camera{}.background);
    // Blending is off so that the background replaces what was there; it is switched on again for
    // the translucent drawing that follows.
    r.blendMode(SDL_BLENDMODE_NONE);
    r.drawColor({bg.r, bg.g, bg.b, 255});
    r.fillRect(area);
    r.blendMode(SDL_BLENDMODE_BLEND);

    // The order matters: view areas lie over the shapes, and the darkness comes last so that it
    // dims both.
    for (const auto* shape : scene.shapes) drawShape(*shape, view);
    for (const auto* radar : scene.radars) drawRadar(*radar, view);
    drawDarkness(engine, scene, view, area);
    // Lifted again so that later drawing on the same target is not confined to the world's area.
    r.clip(nullptr);
}

void WorldRenderer::drawShape(const engine::ShapeRenderer& shape, const WorldView& view) {
    Footprint f = footprint(shape, view);
    SDL_Color color = Painter::toSdl(shape.color);
    // A falling piece shrinks into the dark and leaves rubble.
    if (const float fall = fallOf(shape); fall > 0.0f) {
        // At a fall of 0.5 the piece has 72.5% of its size and 75% of its brightness; at 1 it
        // rests at 45% and 50%.
        f.ax = mul(f.ax, 1.0f - 0.55f * fall);
        f.az = mul(f.az, 1.0f - 0.55f * fall);
        color = shade(color, 1.0f - 0.5f * fall);
    }
    SDL_Texture* picture = sprites_.texture(shape.sprite);
    // Has to come before the general picture case, which would stretch the costume over a flat
    // quad and lose the face.
    if (shape.shape == engine::Shape::Character) {
        // A character's picture is the texture of its body (a costume); it keeps its face.
        drawCharacter(shape, f.centre, f.ax, f.az, picture);
        return;
    }
    if (picture != nullptr) {
        painter_.texturedQuad(picture, corners(f), color);
        return;
    }
    // Reached by shapes without a picture. A fully transparent main colour hides the whole shape,
    // accent parts included.
    if (color.a == 0) return;
    switch (shape.shape) {
        case engine::Shape::Box: {
            // A darker rim keeps neighbouring walls apart.
            const auto outer = corners(f);
            painter_.fillConvex(outer, shade(color, 0.72f));
            // At most 2.5 pixels, and at most 30% of either half side, so the inner box cannot
            // turn inside out: a half depth of 5 pixels gives a rim of 1.5.
            const float rim = std::min({2.5f, length(f.ax) * 0.3f, length(f.az) * 0.3f});
            const Footprint inner{f.centre, sub(f.ax, mul(unit(f.ax), rim)), sub(f.az, mul(unit(f.az), rim))};
            painter_.fillConvex(corners(inner), color);
            break;
        }
        case engine::Shape::Circle:
            // The darker ellipse is painted whole and the lighter one over it, leaving 14% of the
            // radius as a rim.
            painter_.fillEllipse(f.centre, f.ax, f.az, shade(color, 0.75f));
            painter_.fillEllipse(f.centre, mul(f.ax, 0.86f), mul(f.az, 0.86f), color);
            break;
        // Characters have already returned above; the case is there to name each shape in the
        // switch.
        case engine::Shape::Character:
            break;
        case engine::Shape::Stairs:
            drawStairs(shape, f.centre, f.ax, f.az);
            break;
        case engine::Shape::Key:
            drawKey(shape, f.centre, f.ax, f.az);
            break;
    }
}

// A round friend seen from above: an outlined body, a soft highlight and two big eyes
// looking along the object's forward direction. A caught character greys and shuts its
// eyes; a winner glows.
void WorldRenderer::drawCharacter(const engine::ShapeRenderer& shape, SDL_FPoint centre, SDL_FPoint ax, SDL_FPoint az,
                                  SDL_Texture* texture) {
    const Mood mood = moodOf(shape);
    const SDL_Color body = mood == Mood::Caught ? faded(Painter::toSdl(shape.color)) : Painter::toSdl(shape.color);
    const SDL_Color accent = Painter::toSdl(shape.accent);
    // Eyes are sized from the longer half axis and placed along unit vectors, so they stay round
    // and turn with the body even if the footprint is not square.
    const float radius = std::max(length(ax), length(az));
    const SDL_FPoint forward = unit(az);
    const SDL_FPoint side = unit(ax);
    // Painted before the outline and the body, so it shows as a halo around them.
    if (mood == Mood::Won) painter_.fillEllipse(centre, mul(ax, 1.6f), mul(az, 1.6f), {255, 236, 120, 150});
    painter_.fillEllipse(centre, mul(ax, 1.1f), mul(az, 1.1f), accent);
    // A costume has no single colour to fade, so for a caught character it is tinted grey instead.
    if (texture != nullptr)
        painter_.texturedEllipse(texture, centre, ax, az,
                                 mood == Mood::Caught ? SDL_Color{170, 170, 170, 255} : SDL_Color{255, 255, 255, 255});
    else
        painter_.fillEllipse(centre, ax, az, body);
    const SDL_Color glow{255, 255, 255, 70};
    // Sits behind the centre and to one side, in the character's own directions, so the highlight
    // turns along with it.
    painter_.fillEllipse(add(centre, add(mul(forward, -0.35f * radius), mul(side, -0.3f * radius))), mul(ax, 0.3f),
                         mul(az, 0.3f), glow);
    for (float s : {-1.0f, 1.0f}) {
        const SDL_FPoint eye = add(centre, add(mul(forward, 0.4f * radius), mul(side, s * 0.36f * radius)));
        if (mood == Mood::Caught) {
            // A closed eye is a thin ellipse lying across the viewing direction, 0.22 by 0.06 of
            // the radius.
            painter_.fillEllipse(eye, mul(side, 0.22f * radius), mul(forward, 0.06f * radius), accent);
            continue;
        }
        painter_.fillCircle(eye, 0.25f * radius, {255, 255, 255, 255});
        // The pupil is pushed forward but stays within the white: with a radius of 40 the white
        // reaches 10 pixels, the pupil 4 + 4.8 = 8.8.
        painter_.fillCircle(add(eye, mul(forward, 0.1f * radius)), 0.12f * radius, accent);
    }
}

// Four steps from the far edge down to the near one, each a little darker, on a rim of
// the accent: the way out as the tutorial shows it.
void WorldRenderer::drawStairs(const engine::ShapeRenderer& shape, SDL_FPoint centre, SDL_FPoint ax, SDL_FPoint az) {
    const Footprint f{centre, ax, az};
    const SDL_Color color = Painter::toSdl(shape.color);
    // Painted first over the full footprint; it stays visible as the edge and in the gaps between
    // the steps.
    painter_.fillConvex(corners(f), Painter::toSdl(shape.accent));
    constexpr int kSteps = 4;
    for (int i = 0; i < kSteps; ++i) {
        // Step i spans from the top (z = +depth/2) by i quarters; later steps lie lower.
        const float top = 1.0f - 2.0f * static_cast<float>(i) / kSteps;
        // In units of the half depth, from 1 at the far edge to -1 at the near one. Step 1 spans
        // 0.5 to 0, and step 3 spans -0.5 to -1.
        const float bottom = top - 2.0f / kSteps;
        // Each step is narrower than the one before, from 8% taken off the half width at step 0 to
        // 23% at step 3.
        const float inset = 0.08f + 0.05f * static_cast<float>(i);
        const SDL_FPoint x = mul(f.ax, 1.0f - inset);
        // Pulling both edges in by 0.04 leaves a gap of 0.08 between neighbours, where the accent
        // shows through.
        const std::array<SDL_FPoint, 4> step{
            add(sub(f.centre, x), mul(f.az, top - 0.04f)), add(add(f.centre, x), mul(f.az, top - 0.04f)),
            add(add(f.centre, x), mul(f.az, bottom + 0.04f)), add(sub(f.centre, x), mul(f.az, bottom + 0.04f))};
        painter_.fillConvex(step, shade(color, 1.0f - 0.1f * static_cast<float>(i)));
    }
}

// A key seen from above: a round bow with its hole, a shaft along x and two teeth.
void WorldRenderer::drawKey(const engine::ShapeRenderer& shape, SDL_FPoint centre, SDL_FPoint ax, SDL_FPoint az) {
    const Footprint f{centre, ax, az};
    const SDL_Color color = Painter::toSdl(shape.color);
    const SDL_Color accent = Painter::toSdl(shape.accent);
    // The bow sits left of the centre so that the shaft, 1.5 half widths long, ends at 0.95, just
    // inside the footprint.
    const SDL_FPoint bow = sub(f.centre, mul(f.ax, 0.55f));
    const float r = length(f.az) * 0.55f;
    // Fills a bar that starts at `from`, runs the length of `along` and reaches `across` to both
    // sides, so `across` is half the thickness.
    auto bar = [&](SDL_FPoint from, SDL_FPoint along, SDL_FPoint across, SDL_Color c) {
        const std::array<SDL_FPoint, 4> q{sub(from, across), add(from, across), add(add(from, along), across),
                                          sub(add(from, along), across)};
        painter_.fillConvex(q, c);
    };
    const SDL_FPoint thin = mul(unit(f.az), r * 0.32f);
    const SDL_FPoint rim = mul(unit(f.az), r * 0.12f);
    // Both accent parts go down before both coloured ones. Finishing the shaft first and then the
    // bow would draw an outline across the place where they join.
    bar(bow, mul(f.ax, 1.5f), add(thin, rim), accent);
    painter_.fillCircle(bow, r * 1.12f, accent);
    bar(bow, mul(f.ax, 1.5f), thin, color);
    painter_.fillCircle(bow, r, color);
    // The hole is not cut out; it is a disc of the accent colour on top.
    painter_.fillCircle(bow, r * 0.42f, accent);
    // Measured from the bow, the teeth start at 1.05 and 1.35 half widths, which is 0.5 and 0.8
    // from the centre. Each crosses the shaft and sticks out on both sides, as `bar` is symmetric.
    for (float at : {1.05f, 1.35f}) bar(add(bow, mul(f.ax, at)), mul(f.ax, 0.16f), mul(unit(f.az), -r * 0.75f), color);
}

void WorldRenderer::drawRadar(const controls::FieldOfView& radar, const WorldView& view) {
    const auto& t = radar.transform();
    const SDL_FPoint centre = view.toPixels(t.position());
    const float ppu = view.pixelsPerUnit();
    // The comparison already rejects NaN; the finite check is there for infinity. The radius is in
    // world units, and the object's own scale is not applied.
    if (radar.peripheralRadius > 0.0f && std::isfinite(radar.peripheralRadius)) {
        const float r = radar.peripheralRadius * ppu;
        painter_.fillPie(centre, r, r, 0.0f, 360.0f, {255, 120, 90, 55}, {255, 120, 90, 25});
    }
    if (radar.viewRadius > 0.0f && std::isfinite(radar.viewRadius) && std::isfinite(radar.viewAngle)) {
        const float r = radar.viewRadius * ppu;
        const float opening = std::clamp(radar.viewAngle, 0.0f, 360.0f);
        const float heading = screenHeading(t.forward());
        // The pie starts half the opening before the heading, so it is centred on it. Facing along
        // +x gives heading 90; with a view angle of 60 it runs from 60 to 120 degrees.
        painter_.fillPie(centre, r, r, heading - opening * 0.5f, opening, {255, 90, 70, 95}, {255, 90, 70, 20});
    }
}

void WorldRenderer::drawDarkness(const engine::Engine& engine, const Scene& scene, const WorldView& view,
                                 const SDL_FRect& area) {
    const float ambient = ambientLevel(engine);
    // A fully lit scene needs no light map, so the point lights have no effect there.
    if (ambient >= 1.0f) return;
    std::vector<LightMap::Spot> spots;
    spots.reserve(scene.pointLights.size());
    for (const auto* light : scene.pointLights) {
        // Written as negated comparisons so that NaN is skipped together with zero and negative
        // values.
        if (!(light->range > 0.0f) || !(light->intensity > 0.0f)) continue;
        const SDL_Color c = Painter::toSdl(light->color);
        const float strength = std::min(light->intensity, 1.0f);
        // Positions come from the shaken view, so lights move with the things they light. The
        // alpha carries the strength, capped at 1: an intensity of 3 shines like 1, and the alpha
        // of the light's own colour is not used.
        spots.push_back({view.toPixels(light->transform().position()),
                         light->range * view.pixelsPerUnit(),
                         {c.r, c.g, c.b, Painter::byte(strength)}});
    }
    // The floor keeps a scene without ambient light from going darker than kNightFloor.
    lightMap_.apply(area, std::max(ambient, kNightFloor), spots);
    const SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(std::ceil(area.w)),
                        static_cast<int>(std::ceil(area.h))};
    // Sets the same clip as draw() again, so that whatever apply() did to it, the world's area is
    // in force on return.
    painter_.target().clip(&clip);
}

}  // namespace desktop
