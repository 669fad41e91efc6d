/*
 * Tests how sticker counts travel between the saved preferences and a StickersData component
 * placed in a scene. The fixture writes two scenes: Boot, whose Store object carries the
 * collections, and Other, whose Copy has none. boot() loads the first and steps one frame; only
 * then can sticker() reach the store through the shared StickersData::instance. Preferences that
 * should shape the counts are therefore set or opened before boot().
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgressFixture.h"
#include "progress/PrefKeys.h"
#include "progress/StickersData.h"

namespace {

class StickersDataTest : public ProgressFixture {
protected:
    StickersDataTest() {
        writeScene("Boot", std::string(R"({"objects": [{"name": "Store", "components": [{"type": "StickersData",
            "collections": )") +
                               kTwoCollections + "}]}]}");
        writeScene("Other", R"({"objects": [{"name": "Copy", "components": [{"type": "StickersData"}]}]})");
    }
    void boot() {
        load("Boot");
        frames(1);
    }
    // Both lookups use at(), so a wrong index throws instead of reading past the end.
    const Sticker& sticker(int c, int s) {
        return StickersData::instance->collections.at(static_cast<std::size_t>(c))
            .stickers.at(static_cast<std::size_t>(s));
    }
};

TEST_F(StickersDataTest, CountKeysAreZeroBasedAndPicturesOneBased) {
    EXPECT_EQ(StickersData::countKey(0, 2), "Amount_Stick_0_2");
    // Folder and picture numbers are one above the indices: collection 0, sticker 2 gives 1 and 3.
    // The rarity picks the letter a, b or c, and the flag picks on or off.
    EXPECT_EQ(StickersData::spritePath(0, 2, STICKER_TYPE::NORMAL, true), "Collection1/obj_a_col_1_3_on");
    EXPECT_EQ(StickersData::spritePath(4, 0, STICKER_TYPE::PREMIUM, false), "Collection5/obj_b_col_5_1_off");
    EXPECT_EQ(StickersData::spritePath(1, 6, STICKER_TYPE::VIP, true), "Collection2/obj_c_col_2_7_on");
}

TEST_F(StickersDataTest, AnAwardIsSavedAndStillOwnedAfterARestart) {
    const auto prefsFile = dir_ / "prefs.json";
    prefs().open(prefsFile);
    boot();
    StickersData::instance->addSticker(COLLECTION_NAME::WIZARD, 2);
    EXPECT_EQ(sticker(1, 2).amount, 1);
    EXPECT_EQ(pref("Amount_Stick_1_2"), 1);
    EXPECT_FALSE(prefs().dirty());

    // The old engine is destroyed before its successor is built over the same folder. Types are
    // registered and the file reopened before boot(), so the count has to come from the file.
    engine_.reset();
    engine::Engine::Options options;
    options.contentDir = dir_;
    engine_ = std::make_unique<engine::Engine>(options);
    registerSystemTypes(engine().types());
    prefs().open(prefsFile);
    boot();
    EXPECT_EQ(sticker(1, 2).amount, 1);
    EXPECT_EQ(sticker(1, 2).index, 2);
    EXPECT_EQ(sticker(0, 2).amount, 0);
}

TEST_F(StickersDataTest, ASavedCountThatIsNoCountReadsZeroWithAWarning) {
    prefs().setString("Amount_Stick_0_1", "lots");
    prefs().setInt("Amount_Stick_0_2", -4);
    prefs().setInt("Amount_Stick_1_0", 3);
    boot();
    EXPECT_EQ(sticker(0, 1).amount, 0);
    EXPECT_EQ(sticker(0, 2).amount, 0);
    EXPECT_EQ(sticker(1, 0).amount, 3);
    EXPECT_TRUE(logged("\"Amount_Stick_0_1\" is not a count"));
    // Adding starts from the zero that was read, so the text "lots" is replaced by 1.
    StickersData::instance->addSticker(COLLECTION_NAME::PIJAMA, 1);
    EXPECT_EQ(pref("Amount_Stick_0_1"), 1);
}

TEST_F(StickersDataTest, TheFirstStoreStaysAcrossScenesAndLaterCopiesStandDown) {
    boot();
    EXPECT_FALSE(engine().log().debugEnabled());
    StickersData* first = StickersData::instance.get();
    engine().loadScene("Other");
    frames(2);
    EXPECT_EQ(StickersData::instance.get(), first);
    EXPECT_EQ(engine().find("Copy"), nullptr);
    EXPECT_NE(engine().find("Store"), nullptr);
}

TEST_F(StickersDataTest, RandomStickersComeFromTheAskedCollectionAndRarity) {
    boot();
    for (int i = 0; i < 20; ++i) {
        const Sticker& s =
            StickersData::instance->getRandStickerForColAndType(COLLECTION_NAME::WIZARD, STICKER_TYPE::PREMIUM);
        // Comparing addresses shows that the stored sticker itself is returned, not a copy. One
        // sticker fits the request, so twenty draws must agree.
        EXPECT_EQ(&s, &sticker(1, 1));
    }
    EXPECT_EQ(StickersData::instance->getStickersType(STICKER_TYPE::VIP).size(), 2u);
    EXPECT_THROW(StickersData::instance->getRandStickerForColAndType(COLLECTION_NAME::CAT, STICKER_TYPE::VIP),
                 std::out_of_range);
}

}  // namespace
