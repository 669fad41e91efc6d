#pragma once

#include "platform/engine/data/TypeRegistryFwd.h"
#include "progress/PrefBadge.h"

// The menu's badge while free wheel tickets are owned.
class AlertWheelTickets : public PrefBadge {
public:
    AlertWheelTickets();

    static void describe(engine::TypeBuilder<AlertWheelTickets>& t);

protected:
    void created() override;
    bool shows(int tickets) const override { return tickets > 0; }
};
