#include "progress/Costume.h"

#include "platform/engine/data/FieldCodec.h"

void Costume::describe(engine::RecordBuilder<Costume>& r) {
    r.field("type", &Costume::type).field("matTexture", &Costume::matTexture);
}
