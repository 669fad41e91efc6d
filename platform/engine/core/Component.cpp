/*
 * Links a component to its engine and lifecycle. The new enabled flag is stored before Lifecycle
 * is told, and setting the same value tells it nothing.
 */
#include "Component.h"

#include "Engine.h"
#include "GameObject.h"
#include "platform/engine/internal/Lifecycle.h"

namespace engine {

Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Lifecycle::toggled(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && Lifecycle::isOn(*this) && owner_->activeInHierarchy(); }

}  // namespace engine
