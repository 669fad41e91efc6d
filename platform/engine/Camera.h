#pragma once

#include "Color.h"
#include "Component.h"
#include "TypeRegistry.h"

namespace engine {

// The top-down view of the floor. With `fitToContent` the view frames every shown
// shape; otherwise it centres on the camera's object and shows `viewHeight` world
// units from top to bottom.
class Camera : public Component {
public:
    bool fitToContent = true;
    float viewHeight = 20.0f;
    float margin = 1.0f;
    Color background{0.2f, 0.22f, 0.3f, 1.0f};

    static void describe(TypeBuilder<Camera>& t) {
        t.field("fitToContent", &Camera::fitToContent)
            .field("viewHeight", &Camera::viewHeight)
            .field("margin", &Camera::margin)
            .field("background", &Camera::background);
    }
};

}  // namespace engine
