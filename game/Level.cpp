/*
 * Registers a level's template and play type as named record fields.
 */
#include "game/Level.h"

#include "platform/engine/FieldCodec.h"

void Level::describe(engine::RecordBuilder<Level>& r) { r.field("level", &Level::level).field("type", &Level::type); }
