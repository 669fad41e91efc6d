/*
 * Ties a sticker's fields to their data names and sets its amount in memory only, without saving
 * it.
 */
#include "progress/Sticker.h"

#include <string>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/Log.h"

void Sticker::describe(engine::RecordBuilder<Sticker>& r) {
    r.field("index", &Sticker::index).field("amount", &Sticker::amount).field("type", &Sticker::type);
}

void Sticker::setAmount(int number, engine::Log& log) {
    amount = number;
    log.debug(std::to_string(number));
}
