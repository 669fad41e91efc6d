/*
 * Names a sticker's fields for authored data and replaces its owned count.
 */
#include "progress/Sticker.h"

#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/data/FieldCodec.h"

void Sticker::describe(engine::RecordBuilder<Sticker>& r) {
    r.field("index", &Sticker::index).field("amount", &Sticker::amount).field("type", &Sticker::type);
}

// Changes memory only; StickersData::addSticker writes counts to the preferences.
void Sticker::setAmount(int number, engine::Log& log) {
    amount = number;
    log.debug(std::to_string(number));
}
