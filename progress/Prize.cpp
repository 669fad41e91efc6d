/*
 * Ties a wheel sector's members to the names authored data uses.
 */
#include "progress/Prize.h"

#include "platform/engine/data/FieldCodec.h"

void Prize::describe(engine::RecordBuilder<Prize>& r) {
    r.field("type", &Prize::type).field("probability", &Prize::probability).field("amount", &Prize::amount);
}
