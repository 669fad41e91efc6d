/*
 * Fills the caller's type registry with the wheel, sticker, album, costume and money behaviours.
 */
#include "progress/ProgressTypes.h"

#include "platform/engine/data/TypeRegistry.h"
#include "progress/AlertNewSticker.h"
#include "progress/AlertWheelTickets.h"
#include "progress/CheckClothesSelected.h"
#include "progress/CheckCurrentPage.h"
#include "progress/ClothesManager.h"
#include "progress/FortuneWheelSceneManager.h"
#include "progress/PageCollectionsManager.h"
#include "progress/PaginableScroll.h"
#include "progress/SpinWheel.h"
#include "progress/StickersData.h"
#include "progress/UpdateMoneyScript.h"

// The strings are the link to scene data, so a class can be renamed freely but its string can't
// without updating the scenes. PrefBadge has no entry because its pure virtual shows makes it
// abstract.
void registerProgressTypes(engine::TypeRegistry& registry) {
    registry.add<SpinWheel>("SpinWheel");
    registry.add<FortuneWheelSceneManager>("FortuneWheelSceneManager");
    registry.add<AlertWheelTickets>("AlertWheelTickets");
    registry.add<StickersData>("StickersData");
    registry.add<PageCollectionsManager>("PageCollectionsManager");
    registry.add<PaginableScroll>("PaginableScroll");
    registry.add<CheckCurrentPage>("CheckCurrentPage");
    registry.add<AlertNewSticker>("AlertNewSticker");
    registry.add<ClothesManager>("ClothesManager");
    registry.add<CheckClothesSelected>("CheckClothesSelected");
    registry.add<UpdateMoneyScript>("UpdateMoneyScript");
}
