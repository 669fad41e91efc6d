#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "progress/Collection.h"

// The one sticker store of the run: the authored collections with the counts the player
// owns, read from the preference store once and written through on every award.
class StickersData : public engine::Behaviour {
public:
    static inline engine::Ref<StickersData> instance;

    std::vector<Collection> collections;

    // One more of the sticker at `index` of the collection of that type, saved.
    void addSticker(COLLECTION_NAME type, int index);
    // A uniformly drawn sticker of that rarity from the collection of type `col`; throws
    // when the collection holds none (the content check rules that out).
    const Sticker& getRandStickerForColAndType(COLLECTION_NAME col, STICKER_TYPE type);
    std::vector<Sticker> getStickersType(STICKER_TYPE type) const;

    // The collection of that type and its position in the list; throws when there is none.
    const Collection& collectionOf(COLLECTION_NAME type, int* position = nullptr) const;

    // "Amount_Stick_" + c + "_" + s: the saved count of sticker s of collection c (0-based).
    static std::string countKey(int collection, int sticker);
    // The sticker's picture, lit ("on") or greyed ("off"), with 1-based numbers:
    // "Collection1/obj_a_col_1_3_on".
    static std::string spritePath(int collection, int sticker, STICKER_TYPE type, bool owned);

    static void describe(engine::TypeBuilder<StickersData>& t);

protected:
    void created() override;
    void started() override;

private:
    Collection& collectionOf(COLLECTION_NAME type, int* position);
    int savedCount(const std::string& key) const;

    bool standingDown_ = false;
};
