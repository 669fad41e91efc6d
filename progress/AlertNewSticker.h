#pragma once

#include "platform/engine/data/TypeRegistryFwd.h"
#include "progress/PrefBadge.h"

// The menu's badge while a won sticker has not been looked at in the album.
class AlertNewSticker : public PrefBadge {
public:
    AlertNewSticker();

    static void describe(engine::TypeBuilder<AlertNewSticker>& t);

protected:
    void started() override;
    bool shows(int newSticker) const override { return newSticker != 0; }
};
