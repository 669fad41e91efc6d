#include "progress/Collection.h"

#include "platform/engine/data/FieldCodec.h"

void Collection::describe(engine::RecordBuilder<Collection>& r) {
    r.field("type", &Collection::type)
        .field("name", &Collection::name)
        .field("nombre", &Collection::nombre)
        .field("stickers", &Collection::stickers);
}
