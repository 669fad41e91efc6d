/*
 * Keeps sticker counts in memory and in the preferences in step. created lets the first instance
 * live on across scenes and removes later ones; started then numbers the stickers and loads their
 * counts. After that addSticker raises a count and saves it, while the lookups search the loaded
 * collections. Saved keys are built from list positions, so reordering collections or stickers
 * would attach old counts to different ones.
 */
#include "progress/StickersData.h"

#include <stdexcept>

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

namespace {
const char* rarityLetter(STICKER_TYPE type) {
    switch (type) {
        case STICKER_TYPE::PREMIUM:
            return "b";
        case STICKER_TYPE::VIP:
            return "c";
        case STICKER_TYPE::NORMAL:
            // NORMAL shares the final return with values outside the enum, so a letter always
            // comes back.
            break;
    }
    return "a";
}
}  // namespace

void StickersData::describe(engine::TypeBuilder<StickersData>& t) {
    t.field("collections", &StickersData::collections);
}

void StickersData::created() {
    // A second store, such as one from a reloaded scene, gives way to the first. The flag makes
    // its started do nothing if that still runs.
    if (instance) {
        standingDown_ = true;
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    engine().keepAcrossScenes(gameObject());
    engine().log().setDebugEnabled(false);
}

void StickersData::started() {
    if (standingDown_) return;
    engine().log().debug(PrefKeys::kStickerCountPrefix);
    for (std::size_t c = 0; c < collections.size(); ++c) {
        auto& stickers = collections[c].stickers;
        for (std::size_t s = 0; s < stickers.size(); ++s) {
            // The authored index is replaced by the list position, so addSticker finds the same
            // sticker that the saved key names.
            stickers[s].index = static_cast<int>(s);
            stickers[s].amount = savedCount(countKey(static_cast<int>(c), static_cast<int>(s)));
        }
    }
}

// A count is never negative, and a key that holds text instead of a number owns nothing.
int StickersData::savedCount(const std::string& key) const {
    const auto& prefs = engine().prefs();
    if (!prefs.hasKey(key)) return 0;
    // The -1 default sends an unreadable value down the same path as a negative one. An absent key
    // has already returned 0, without a warning.
    const int count = prefs.getInt(key, -1);
    if (count >= 0) return count;
    engine().log().warning("StickersData: the saved count \"" + key + "\" is not a count; read as 0");
    return 0;
}

void StickersData::addSticker(COLLECTION_NAME type, int index) {
    int c = 0;
    Collection& col = collectionOf(type, &c);
    Sticker* st = nullptr;
    for (auto& sticker : col.stickers)
        if (sticker.index == index) {
            st = &sticker;
            break;
        }
    // Thrown before anything changes, so a wrong index leaves both memory and preferences as they
    // were.
    if (st == nullptr)
        throw std::out_of_range("StickersData: collection " + std::to_string(c) + " has no sticker " +
                                std::to_string(index));
    st->addOneMore();
    const std::string key = countKey(c, index);
    engine().log().debug("SET INFO: " + key);
    engine().log().debug("info : " + std::to_string(st->amount));
    engine().prefs().setInt(key, st->amount);
    engine().prefs().flush();
}

const Sticker& StickersData::getRandStickerForColAndType(COLLECTION_NAME col, STICKER_TYPE type) {
    // Holds pointers, so the reference returned is to the stored sticker and later shows its
    // raised count.
    std::vector<const Sticker*> matching;
    for (const auto& sticker : collectionOf(col).stickers)
        if (sticker.type == type) matching.push_back(&sticker);
    const int pick = engine().random().randomInt(0, static_cast<int>(matching.size()));
    return *matching.at(static_cast<std::size_t>(pick));
}

// Returns copies; changing them doesn't reach the store.
std::vector<Sticker> StickersData::getStickersType(STICKER_TYPE type) const {
    std::vector<Sticker> out;
    for (const auto& col : collections)
        for (const auto& sticker : col.stickers)
            if (sticker.type == type) out.push_back(sticker);
    return out;
}

const Collection& StickersData::collectionOf(COLLECTION_NAME type, int* position) const {
    // The first match wins, so each collection needs its own type; a second one of the same type
    // would never be found.
    for (std::size_t c = 0; c < collections.size(); ++c)
        if (collections[c].type == type) {
            if (position != nullptr) *position = static_cast<int>(c);
            return collections[c];
        }
    throw std::out_of_range("StickersData: no collection of type " + std::to_string(static_cast<int>(type)));
}

Collection& StickersData::collectionOf(COLLECTION_NAME type, int* position) {
    // Reuses the const search. The object is not const here, so the cast only gives back access
    // the caller already had.
    return const_cast<Collection&>(std::as_const(*this).collectionOf(type, position));
}

std::string StickersData::countKey(int collection, int sticker) {
    return PrefKeys::kStickerCountPrefix + std::to_string(collection) + "_" + std::to_string(sticker);
}

std::string StickersData::spritePath(int collection, int sticker, STICKER_TYPE type, bool owned) {
    // Picture numbers start at 1 while saved keys start at 0: collection 1, sticker 4, VIP and not
    // owned gives "Collection2/obj_c_col_2_5_off".
    const std::string c = std::to_string(collection + 1);
    return "Collection" + c + "/obj_" + rarityLetter(type) + "_col_" + c + "_" + std::to_string(sticker + 1) +
           (owned ? "_on" : "_off");
}
