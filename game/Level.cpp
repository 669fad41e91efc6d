/*
 * Binds the two fields of a Level to their data names.
 */
#include "game/Level.h"

#include "platform/engine/data/FieldCodec.h"

void Level::describe(engine::RecordBuilder<Level>& r) { r.field("level", &Level::level).field("type", &Level::type); }
