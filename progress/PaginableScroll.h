#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/math/Vec3.h"

namespace engine {
class GameObject;
class Image;
class UiElement;
}  // namespace engine
class ClothesManager;

// The album's horizontal pager: one child per page, slid into view with an eased motion,
// arrows that hide at the ends, one image per page and a preview character wearing the
// page's costume.
class PaginableScroll : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> buttonLeft;
    engine::Ref<engine::GameObject> buttonRight;
    engine::Ref<ClothesManager> kidsClothes;
    std::vector<engine::Ref<engine::Image>> rawImages;
    float width = 0.0f;
    int numberElements = 0;
    float pageWidth = 0.0f;
    bool ismoving = false;
    float speed = 2.0f;
    int index = 0;
    engine::Ref<engine::UiElement> rt;
    std::vector<engine::Vec3> positions;

    void MoveRight();
    void MoveLeft();
    void MoveToIndex(int ind);
    void changeVisibleButtons();
    void goBack();

    static void describe(engine::TypeBuilder<PaginableScroll>& t);

protected:
    void started() override;
    void frame() override;

private:
    void showPageImage();
    void previewCostume();
};
