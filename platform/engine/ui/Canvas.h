#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

// The root of a screen's UI, laid out in a reference resolution that the backend
// scales to the window. Canvases with a higher sort order are drawn on top. An overlay
// canvas (a toast) is drawn over everything the window shows, test ads included.
class Canvas : public Component {
public:
    int referenceWidth = 1080;
    int referenceHeight = 1920;
    int sortOrder = 0;
    bool overlay = false;

    static void describe(TypeBuilder<Canvas>& t);
};

}  // namespace engine
