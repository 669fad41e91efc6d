#include "progress/PageCollectionsManager.h"

#include "frontend/DeviceLanguage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "progress/PrefKeys.h"
#include "progress/StickersData.h"

namespace {
constexpr const char* kStickerTag = "Sticker";
}  // namespace

void PageCollectionsManager::describe(engine::TypeBuilder<PageCollectionsManager>& t) {
    t.field("title", &PageCollectionsManager::title)
        .field("pageNumber", &PageCollectionsManager::pageNumber)
        .field("selectKid", &PageCollectionsManager::selectKid)
        .field("stickers", &PageCollectionsManager::stickers)
        .field("numberItemsCollected", &PageCollectionsManager::numberItemsCollected)
        .entry("kidSelected", &PageCollectionsManager::kidSelected);
}

void PageCollectionsManager::started() {
    auto& prefs = engine().prefs();
    prefs.setInt(PrefKeys::kNewSticker, 0);
    prefs.flush();
    // at() throws for a pageNumber without a collection.
    const Collection& collection = StickersData::instance->collections.at(static_cast<std::size_t>(pageNumber));
    title->text = usesSpanish(engine().device()) ? collection.nombre : collection.name;
    stickers.clear();
    collectStickerObjects(gameObject());
    showStickers();
}

// Walks depth first, parent before children, so the order in the hierarchy decides which sticker
// an object shows. An inactive object is skipped with everything below it.
void PageCollectionsManager::collectStickerObjects(engine::GameObject& object) {
    if (!object.activeSelf()) return;
    if (object.compareTag(kStickerTag)) stickers.emplace_back(&object);
    for (const auto& child : object.children()) collectStickerObjects(*child);
}

void PageCollectionsManager::showStickers() {
    const auto& list = StickersData::instance->collections.at(static_cast<std::size_t>(pageNumber)).stickers;
    numberItemsCollected = 0;
    for (std::size_t d = 0; d < stickers.size() && d < list.size(); ++d) {
        const bool owned = list[d].amount >= 1;
        // Counted before the image is looked up, so an owned sticker counts even if its object has
        // no Image.
        if (owned) ++numberItemsCollected;
        auto* image = stickers[d]->getComponent<engine::Image>();
        if (image == nullptr) continue;
        image->sprite.path = StickersData::spritePath(pageNumber, static_cast<int>(d), list[d].type, owned);
    }
    // A costume is only put on from a complete page.
    selectKid->interactable = numberItemsCollected == static_cast<int>(stickers.size());
}

void PageCollectionsManager::kidSelected() {
    auto& prefs = engine().prefs();
    // Page 2 stands for costume 3, PIRATE; pressing again while 3 is saved writes 0, the plain
    // look.
    const int costume = pageNumber + 1;
    prefs.setInt(PrefKeys::kCostume, prefs.getInt(PrefKeys::kCostume, 0) == costume ? 0 : costume);
    prefs.flush();
}
