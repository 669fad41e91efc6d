#include "progress/AlertWheelTickets.h"

#include "platform/engine/data/TypeRegistry.h"
#include "progress/PrefKeys.h"

AlertWheelTickets::AlertWheelTickets() : PrefBadge(PrefKeys::kFreeWheelTickets) {}

void AlertWheelTickets::describe(engine::TypeBuilder<AlertWheelTickets>& t) {
    t.field("alert", &AlertWheelTickets::alert);
}

void AlertWheelTickets::created() { alert->setActive(false); }
