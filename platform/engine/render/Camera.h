#pragma once

#include <vector>

#include "Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

// The top-down view of the floor. With `fitToContent` the view frames every shown
// shape; otherwise it centres on the camera's object and shows `viewHeight` world
// units from top to bottom. `hudTop` and `hudBottom` are the shares of the screen's
// height that overlays cover (a top bar, buttons): a framing camera keeps the content
// out of them. So it does with the shown parts of the `hud` objects: one in the top half
// of the screen keeps the content below it, one in the bottom half above it.
class Camera : public Component {
public:
    bool fitToContent = true;
    float viewHeight = 20.0f;
    float margin = 1.0f;  // world units around the framed content
    float hudTop = 0.0f;
    float hudBottom = 0.0f;
    std::vector<Ref<GameObject>> hud;
    Color background{0.2f, 0.22f, 0.3f, 1.0f};

    static void describe(TypeBuilder<Camera>& t);
};

}  // namespace engine
