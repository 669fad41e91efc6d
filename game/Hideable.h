#pragma once

#include "game/IHideable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// Draws its object only while a field of view sees it, by switching the object's
// renderer on and off.
class Hideable : public engine::Behaviour, public IHideable {
public:
    void OnFOVEnter() override;
    void OnFOVLeave() override;

    static void describe(engine::TypeBuilder<Hideable>& t);

private:
    void setDrawn(bool on);

    bool warnedNoRenderer_ = false;
};
