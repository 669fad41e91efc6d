#pragma once

#include "platform/engine/data/TypeRegistryFwd.h"
#include "progress/STICKER_TYPE.h"

namespace engine {
class Log;
}

// One sticker of a collection: its place in the list, how many the player owns (only
// none versus some matters) and its rarity.
struct Sticker {
    int index = 0;
    int amount = 0;
    STICKER_TYPE type = STICKER_TYPE::NORMAL;

    void setAmount(int number, engine::Log& log);
    void addOneMore() { amount += 1; }
    void setIndex(int num) { index = num; }
    int getIndex() const { return index; }

    static void describe(engine::RecordBuilder<Sticker>& r);
};
