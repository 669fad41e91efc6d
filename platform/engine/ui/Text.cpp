/*
 * Registers a label's inherited size first, then its text, font, colour and alignment settings, as
 * named fields with the type registry's builder.
 */
#include "Text.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void Text::describe(TypeBuilder<Text>& t) {
    describeSize(t);
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("shrinkToFit", &Text::shrinkToFit)
        .field("minFontSize", &Text::minFontSize)
        .field("color", &Text::color)
        .field("align", &Text::align)
        .field("bold", &Text::bold);
}

}  // namespace engine
