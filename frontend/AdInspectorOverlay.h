#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The mediation inspector over the game, for QA: F2 (or three fingers held on a touch
// screen) opens it, F2 or its close button closes it. Closed, it has no UI at all and only
// watches for the key; open, it shows the inspector's lines and takes every tap, so a tap
// meant for it never reaches the game.
class AdInspectorOverlay : public engine::Behaviour {
public:
    // Seconds three fingers must stay down to open or close it.
    static constexpr double kHoldSeconds = 1.0;
    // Seconds between two readings of the inspector while open.
    static constexpr double kRefreshSeconds = 0.5;

    bool isOpen() const { return panel_ != nullptr; }
    void open();
    void close();
    void toggle() { isOpen() ? close() : open(); }

    static void describe(engine::TypeBuilder<AdInspectorOverlay>& t);

protected:
    void frame() override;

private:
    void refresh();
    bool threeFingersHeld();

    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Text> lines_;
    double sinceRefresh_ = 0.0;
    double fingersFor_ = 0.0;
    bool fingersFired_ = false;
};
