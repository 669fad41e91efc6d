#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/render/Color.h"

namespace engine {
class Image;
}

// Marks one choice of a costume list while it is the worn costume: a tick and a
// background colour.
class CheckClothesSelected : public engine::Behaviour {
public:
    int index = 1;
    engine::Ref<engine::Image> checkImage;
    engine::Color selected;
    engine::Color unselected;
    engine::Ref<engine::Image> backgroundImg;

    static void describe(engine::TypeBuilder<CheckClothesSelected>& t);

protected:
    void started() override;
    void frame() override;
};
