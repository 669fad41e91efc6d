#include "progress/AlertNewSticker.h"

#include "platform/engine/data/TypeRegistry.h"
#include "progress/PrefKeys.h"

AlertNewSticker::AlertNewSticker() : PrefBadge(PrefKeys::kNewSticker) {}

void AlertNewSticker::describe(engine::TypeBuilder<AlertNewSticker>& t) { t.field("alert", &AlertNewSticker::alert); }

void AlertNewSticker::started() {
    if (!shows(saved())) alert->setActive(false);
}
