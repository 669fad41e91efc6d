#include "progress/ClothesManager.h"

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

void ClothesManager::describe(engine::TypeBuilder<ClothesManager>& t) {
    t.field("tail", &ClothesManager::tail)
        .field("catHat", &ClothesManager::catHat)
        .field("pirateHat", &ClothesManager::pirateHat)
        .field("wizardHat", &ClothesManager::wizardHat)
        .field("mat", &ClothesManager::mat)
        .field("costumes", &ClothesManager::costumes)
        .field("isDressingMode", &ClothesManager::isDressingMode)
        .field("costumeIndex", &ClothesManager::costumeIndex)
        .entry("saveCurrentlyClothes", &ClothesManager::saveCurrentlyClothes);
}

void ClothesManager::started() {
    costumeIndex = engine().prefs().getInt(PrefKeys::kCostume, 0);
    wearSaved();
}

void ClothesManager::frame() {
    // Outside dressing mode the saved value is read only at the start, so a previewed costumeIndex
    // is not overwritten here.
    if (!isDressingMode) return;
    const int saved = engine().prefs().getInt(PrefKeys::kCostume, 0);
    if (saved == costumeIndex) return;
    costumeIndex = saved;
    wearSaved();
}

void ClothesManager::wearSaved() {
    if (const Costume* costume = costumeToWear()) setCostume(*costume);
}

// With 6 costumes, index 7 logs the warning and gives costumes[0]. costumeIndex stays 7, so
// frame() sees no difference from the saved 7 and does not warn again. An empty list gives null,
// and wearSaved() then changes nothing.
const Costume* ClothesManager::costumeToWear() const {
    if (costumeIndex >= 0 && static_cast<std::size_t>(costumeIndex) < costumes.size())
        return &costumes[static_cast<std::size_t>(costumeIndex)];
    engine().log().warning("ClothesManager: no costume " + std::to_string(costumeIndex) + " among " +
                           std::to_string(costumes.size()) + "; the plain look is worn");
    return costumes.empty() ? nullptr : &costumes.front();
}

void ClothesManager::setCostume(const Costume& costume) {
    // Each listed type sets all four accessories, so nothing of the previous look stays on. The
    // body's texture changes even for an unlisted type.
    switch (costume.type) {
        case COSTUME_NAME::NORMAL:
        case COSTUME_NAME::PIJAMA:
        case COSTUME_NAME::ZOMBIE:
            showAccessories(false, false, false, false);
            break;
        case COSTUME_NAME::WIZARD:
            showAccessories(false, false, false, true);
            break;
        case COSTUME_NAME::PIRATE:
            showAccessories(false, false, true, false);
            break;
        case COSTUME_NAME::CAT:
            showAccessories(true, true, false, false);
            break;
        default:
            // An authored type outside the list leaves the accessories as they are.
            break;
    }
    mat->sprite = costume.matTexture;
}

void ClothesManager::showAccessories(bool tailOn, bool catHatOn, bool pirateHatOn, bool wizardHatOn) {
    tail->setActive(tailOn);
    catHat->setActive(catHatOn);
    pirateHat->setActive(pirateHatOn);
    wizardHat->setActive(wizardHatOn);
}

void ClothesManager::saveCurrentlyClothes() {
    engine().prefs().setInt(PrefKeys::kCostume, costumeIndex);
    engine().prefs().flush();
}
