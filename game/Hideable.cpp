/*
 * Turns the field of view's enter and leave calls into one switch of the object's renderer. The
 * object itself stays active, so only its drawing changes.
 */
#include "game/Hideable.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/render/ShapeRenderer.h"

void Hideable::describe(engine::TypeBuilder<Hideable>& t) {
    t.entry("OnFOVEnter", &Hideable::OnFOVEnter).entry("OnFOVLeave", &Hideable::OnFOVLeave);
}

void Hideable::OnFOVEnter() { setDrawn(true); }

void Hideable::OnFOVLeave() { setDrawn(false); }

void Hideable::setDrawn(bool on) {
    if (auto* renderer = gameObject().getComponent<engine::ShapeRenderer>()) {
        renderer->setEnabled(on);
        return;
    }
    // Warned once per object, as each later enter or leave would repeat the message.
    if (!warnedNoRenderer_)
        engine().log().warning("Hideable on \"" + gameObject().path() + "\": the object has no renderer to switch");
    warnedNoRenderer_ = true;
}
