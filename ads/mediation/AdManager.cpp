/*
 * Declares the authored ad settings to the type registry, each under the name of its member, so
 * that a renamed member can keep its data name.
 */
#include "ads/mediation/AdManager.h"

#include "platform/engine/data/TypeRegistry.h"

void AdManager::describe(engine::TypeBuilder<AdManager>& t) {
    t.field("AdNetwork", &AdManager::AdNetwork)
        .field("appId", &AdManager::appId)
        .field("BannerId", &AdManager::BannerId)
        .field("interstitialId", &AdManager::interstitialId)
        .field("RewardedId", &AdManager::RewardedId)
        .field("UnityTestMode", &AdManager::UnityTestMode)
        .field("UnityGameId", &AdManager::UnityGameId);
}
