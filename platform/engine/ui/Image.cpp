/*
 * Registers an image's inherited size first, then its sprite, colour, fill and pointer settings,
 * as named fields with the type registry's builder.
 */
#include "Image.h"

#include "platform/engine/data/TypeRegistry.h"

namespace engine {

void Image::describe(TypeBuilder<Image>& t) {
    describeSize(t);
    t.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount)
        .field("raycastTarget", &Image::raycastTarget)
        .field("cornerRadius", &Image::cornerRadius);
}

}  // namespace engine
