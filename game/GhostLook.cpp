/*
 * Recolours a ghost's body and radar when the hide-ghost flag in the preferences changes.
 * started() keeps the authored colours, frame() watches the flag, and show() swaps between those
 * colours and the harmless ones.
 */
#include "game/GhostLook.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

void GhostLook::describe(engine::TypeBuilder<GhostLook>& t) {
    t.field("body", &GhostLook::body)
        .field("radar", &GhostLook::radar)
        .field("harmlessColor", &GhostLook::harmlessColor);
}

namespace {
// Null for an unset reference as well as for an object without a shape, so callers skip that part.
engine::ShapeRenderer* shapeOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->getComponent<engine::ShapeRenderer>() : nullptr;
}
}  // namespace

// Must run before the first show(): show(false) restores the colours saved here.
void GhostLook::started() {
    if (const auto* shape = shapeOf(body)) {
        bodyColor_ = shape->color;
        bodyAccent_ = shape->accent;
    }
    if (const auto* shape = shapeOf(radar)) radarColor_ = shape->color;
}

// Read again only after a write to the preferences: every ghost asks every frame.
void GhostLook::frame() {
    const engine::PreferenceStore& prefs = engine().prefs();
    if (prefs.revision() == flagRevision_) return;
    flagRevision_ = prefs.revision();
    // The flag that makes ghost contacts harmless, so the look never promises more than the rule.
    const bool harmless = prefs.getInt(PrefKeys::kHideGhostIsActivated, 0) == 1;
    // harmless_ starts false, so the first reading repaints only when the help is already on.
    if (harmless != harmless_) show(harmless);
}

void GhostLook::show(bool harmless) {
    harmless_ = harmless;
    if (auto* shape = shapeOf(body)) {
        shape->color = harmless ? harmlessColor : bodyColor_;
        // The accent is a darker shade of the body: the default 0.7, 0.9, 1.0 gives 0.35, 0.54,
        // 0.8 with the same alpha.
        shape->accent = harmless ? engine::Color{harmlessColor.r * 0.5f, harmlessColor.g * 0.6f, harmlessColor.b * 0.8f,
                                                 harmlessColor.a}
                                 : bodyAccent_;
    }
    if (auto* shape = shapeOf(radar)) shape->color = harmless ? engine::Color{0, 0, 0, 0} : radarColor_;
}
