/*
 * Slides a row of pages sideways so that the page at index comes into view. started stores one
 * target position per child; MoveRight, MoveLeft or MoveToIndex then picks a page, switches image,
 * costume and arrows at once and sets ismoving, and frame eases the row towards the stored target
 * until it lands. Because index reaches into several lists, rawImages needs an entry per page and
 * the costume list one more than that.
 */
#include "progress/PaginableScroll.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frontend/SceneNavigator.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "progress/ClothesManager.h"

namespace {
// Closer than this, the page snaps onto its place: an eased approach in floats would
// otherwise stop one rounding step short and never finish.
constexpr float kArrived = 0.01f;
}  // namespace

void PaginableScroll::describe(engine::TypeBuilder<PaginableScroll>& t) {
    // Authored width, numberElements, pageWidth and positions don't last: started overwrites them.
    // An authored speed or index does count.
    t.field("buttonLeft", &PaginableScroll::buttonLeft)
        .field("buttonRight", &PaginableScroll::buttonRight)
        .field("kidsClothes", &PaginableScroll::kidsClothes)
        .field("rawImages", &PaginableScroll::rawImages)
        .field("width", &PaginableScroll::width)
        .field("numberElements", &PaginableScroll::numberElements)
        .field("pageWidth", &PaginableScroll::pageWidth)
        .field("ismoving", &PaginableScroll::ismoving)
        .field("speed", &PaginableScroll::speed)
        .field("index", &PaginableScroll::index)
        .field("positions", &PaginableScroll::positions)
        .entry("MoveRight", &PaginableScroll::MoveRight)
        .entry("MoveLeft", &PaginableScroll::MoveLeft)
        .entry("MoveToIndex", &PaginableScroll::MoveToIndex)
        .entry("changeVisibleButtons", &PaginableScroll::changeVisibleButtons)
        .entry("goBack", &PaginableScroll::goBack);
}

void PaginableScroll::started() {
    rt = gameObject().getComponent<engine::UiElement>();
    if (!rt) throw std::runtime_error("PaginableScroll: \"" + gameObject().path() + "\" has no UI rectangle");
    width = rt->width;
    numberElements = static_cast<int>(gameObject().children().size());
    // Pages are laid out in canvas units, so the screen's width is measured in them too.
    const engine::Canvas* canvas = rt->canvas();
    pageWidth = canvas != nullptr ? static_cast<float>(canvas->referenceWidth) : width;
    // Where the row stands now is taken as the place for page 0, so this must be read before
    // anything moves it.
    const engine::Vec3 start = transform().position();
    positions.clear();
    // Later pages lie further right, so the row moves left to show them: with start.x 500 and
    // pageWidth 1000, page 2 needs x = -1500.
    for (int i = 0; i < numberElements; ++i) positions.emplace_back(start.x - pageWidth * i, start.y, start.z);
    showPageImage();
    previewCostume();
    changeVisibleButtons();
}

void PaginableScroll::frame() {
    if (!ismoving) return;
    const engine::Vec3 target = positions.at(static_cast<std::size_t>(index));
    const engine::Vec3 now = transform().position();
    // The step is a share of the remaining distance: at speed 2 and a 0.05 s frame, 100 units left
    // shrink to 90, then 81. The cap of 1 keeps a long frame from overshooting.
    const float t = std::clamp(speed * engine().time().deltaTime, 0.0f, 1.0f);
    engine::Vec3 next = now + (target - now) * t;
    if (std::abs(next.x - target.x) < kArrived && std::abs(next.y - target.y) < kArrived &&
        std::abs(next.z - target.z) < kArrived)
        next = target;
    transform().setPosition(next);
    if (next == target) ismoving = false;
}

void PaginableScroll::MoveRight() {
    index += 1;
    // On the last page index is put back and no motion starts.
    if (index > numberElements - 1) {
        index = numberElements - 1;
        return;
    }
    MoveToIndex(index);
}

void PaginableScroll::MoveLeft() {
    index -= 1;
    if (index < 0) {
        index = 0;
        return;
    }
    MoveToIndex(index);
}

// Expects 0 to numberElements - 1. There is no clamping here, and frame and previewCostume look
// index up with at, which throws outside the list.
void PaginableScroll::MoveToIndex(int ind) {
    index = ind;
    showPageImage();
    ismoving = true;
    previewCostume();
    changeVisibleButtons();
}

void PaginableScroll::changeVisibleButtons() {
    if (index >= numberElements - 1) {
        buttonRight->setActive(false);
        buttonLeft->setActive(true);
        return;
    }
    buttonRight->setActive(true);
    buttonLeft->setActive(index > 0);
}

void PaginableScroll::goBack() { SceneNavigator::instance->goBack(); }

void PaginableScroll::showPageImage() {
    for (int k = 0; k < numberElements; ++k) rawImages.at(static_cast<std::size_t>(k))->setEnabled(k == index);
}

void PaginableScroll::previewCostume() {
    // Costume 0 belongs to no page: page 0 shows costume 1, page 1 costume 2.
    kidsClothes->costumeIndex = index + 1;
    kidsClothes->setCostume(kidsClothes->costumes.at(static_cast<std::size_t>(index) + 1));
}
