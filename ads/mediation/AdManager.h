#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// Ad settings authored on a scene object. Nothing reads them: the mediation controller and
// the adapters take their identifiers from the build settings.
class AdManager : public engine::Behaviour {
public:
    enum class adNetwork : int { Admob = 0, UnityAds = 1 };

    adNetwork AdNetwork = adNetwork::Admob;
    std::string appId;
    std::string BannerId;
    std::string interstitialId;
    std::string RewardedId;
    bool UnityTestMode = false;
    std::string UnityGameId;

    static void describe(engine::TypeBuilder<AdManager>& t);
};

template <>
struct engine::EnumNames<AdManager::adNetwork> {
    static constexpr std::array values{std::pair{AdManager::adNetwork::Admob, "Admob"},
                                       std::pair{AdManager::adNetwork::UnityAds, "UnityAds"}};
};
