/*
 * Shows the ad mediation inspector's lines in a canvas built on demand. Each frame polls the key
 * and the three-finger hold, and while the canvas is up it also counts time towards the next
 * reading. Opening builds the whole object tree and keeps references to its root and its text;
 * closing destroys the tree and clears both. Whether the overlay is open is decided by the root
 * reference alone.
 */
#include "frontend/AdInspectorOverlay.h"

#include "ads/mediation/AdInspector.h"
#include "ads/mediation/AdJournal.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

// Canvas units: the game's portrait screens, so that the text keeps the game's scale.
constexpr float kWidth = 720.0f;
constexpr float kHeight = 1280.0f;
constexpr float kBar = 80.0f;

// Positions are relative to the parent, which is why the close button's label sits at 0, 0.
engine::GameObject& child(engine::Engine& e, engine::GameObject& parent, const char* name, float x, float y) {
    engine::GameObject& o = e.createObject(name, &parent);
    o.transform().setLocalPosition({x, y, 0.0f});
    return o;
}

}  // namespace

void AdInspectorOverlay::describe(engine::TypeBuilder<AdInspectorOverlay>& t) {
    t.entry("open", &AdInspectorOverlay::open).entry("close", &AdInspectorOverlay::close);
}

void AdInspectorOverlay::frame() {
    engine::Input& input = engine().input();
    if (input.keyPressed("F2") || threeFingersHeld()) toggle();
    if (!isOpen()) return;
    // Unscaled time keeps the readings coming while the game's time scale is 0.
    sinceRefresh_ += engine().time().unscaledDeltaTime;
    if (sinceRefresh_ >= kRefreshSeconds) refresh();
}

// Reports a hold once: after firing, the latch stays set until fewer than three fingers are down.
// Holding for three seconds toggles the overlay at one second and not again.
bool AdInspectorOverlay::threeFingersHeld() {
    if (engine().input().fingers() < 3) {
        fingersFor_ = 0.0;
        fingersFired_ = false;
        return false;
    }
    fingersFor_ += engine().time().unscaledDeltaTime;
    if (fingersFired_ || fingersFor_ < kHoldSeconds) return false;
    fingersFired_ = true;
    return true;
}

void AdInspectorOverlay::open() {
    // A second canvas would overwrite the references to the first, which close could then no
    // longer destroy.
    if (isOpen()) return;
    engine::Engine& e = engine();
    engine::GameObject& root = e.createObject("Canvas", &gameObject());
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.referenceWidth = static_cast<int>(kWidth);
    canvas.referenceHeight = static_cast<int>(kHeight);
    canvas.sortOrder = 1000;  // over every screen of the game and its ads
    auto& shade = child(e, root, "Shade", kWidth / 2, kHeight / 2).addComponent<engine::Image>();
    shade.width = kWidth;
    shade.height = kHeight;
    shade.color = {0.05f, 0.07f, 0.12f, 0.98f};
    auto& title = child(e, root, "Title", kWidth / 2 - 60, kBar / 2).addComponent<engine::Text>();
    title.width = kWidth - 160;
    title.height = kBar;
    title.text = "Ad mediation inspector";
    title.fontSize = 34;
    title.bold = true;
    title.color = {1.0f, 1.0f, 1.0f, 1.0f};
    title.align = engine::TextAlign::Left;
    engine::GameObject& closeObject = child(e, root, "Close", kWidth - 70, kBar / 2);
    auto& back = closeObject.addComponent<engine::Image>();
    back.width = back.height = 64;
    back.cornerRadius = 12;
    back.color = {0.75f, 0.2f, 0.2f, 1.0f};
    auto& button = closeObject.addComponent<engine::Button>();
    button.width = button.height = 64;
    button.addListener([this] { close(); });
    auto& x = child(e, closeObject, "Label", 0, 0).addComponent<engine::Text>();
    x.width = x.height = 64;
    x.text = "X";
    x.fontSize = 36;
    x.bold = true;
    x.color = {1.0f, 1.0f, 1.0f, 1.0f};
    // Placed by its centre in the space under the bar: 80 + (1280 - 80) / 2 = 680, with a height
    // of 1280 - 80 - 16 = 1184, so it runs from 88 to 1272 and leaves 8 units free at each end.
    auto& text = child(e, root, "Lines", kWidth / 2, kBar + (kHeight - kBar) / 2).addComponent<engine::Text>();
    text.width = kWidth - 24;
    text.height = kHeight - kBar - 16;
    text.fontSize = 20;
    text.minFontSize = 10;
    text.align = engine::TextAlign::Left;
    text.color = {0.9f, 0.95f, 1.0f, 1.0f};
    panel_ = &root;
    lines_ = &text;
    // Fills the text now; otherwise it would stay blank until the first half second had passed.
    refresh();
}

void AdInspectorOverlay::close() {
    if (!isOpen()) return;
    engine().destroy(*panel_);
    // Cleared by hand so that isOpen turns false at once, whenever the engine carries out the
    // destruction.
    panel_ = nullptr;
    lines_ = nullptr;
}

void AdInspectorOverlay::refresh() {
    // Starts again from zero and drops any overshoot, so readings are at least half a second
    // apart, apart from the one made on opening.
    sinceRefresh_ = 0.0;
    if (!lines_) return;
    std::string all;
    for (const std::string& line : AdInspector::lines(engine(), AdJournal::instance())) all += line + "\n";
    lines_->text = all;
}
