#include "progress/CheckClothesSelected.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Image.h"
#include "progress/PrefKeys.h"

void CheckClothesSelected::describe(engine::TypeBuilder<CheckClothesSelected>& t) {
    t.field("index", &CheckClothesSelected::index)
        .field("checkImage", &CheckClothesSelected::checkImage)
        .field("selected", &CheckClothesSelected::selected)
        .field("unselected", &CheckClothesSelected::unselected)
        .field("backgroundImg", &CheckClothesSelected::backgroundImg);
}

void CheckClothesSelected::started() { checkImage->gameObject().setActive(false); }

void CheckClothesSelected::frame() {
    const bool worn = engine().prefs().getInt(PrefKeys::kCostume, 0) == index;
    engine::GameObject& tick = checkImage->gameObject();
    // The tick's active state doubles as the record of what was last shown, so the colour is
    // written only when the answer changes.
    if (tick.activeSelf() == worn) return;
    tick.setActive(worn);
    backgroundImg->color = worn ? selected : unselected;
}
