/*
 * Runs the AdMob and Unity Ads adapters against sandboxed SDKs, so a test can decide how an SDK
 * answers, play frames and read what came out. A test calls startNetworks() to build the scene and
 * the adapter list, with steer() before it when the first loads must already behave differently.
 * From then on play() moves time, sdkCalls() drains what the adapters asked of an SDK, and heard
 * collects what the controller told the game. SDKs and adapters hold class-wide state, so it is
 * reset on both sides of a test.
 */
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "ads/mediation/ControladorIncentivado.h"
#include "ads/mediation/PubliController.h"
#include "ads/networks/NetworkTypes.h"
#include "ads/networks/TaAdmobController.h"
#include "ads/networks/TaUnityAdsController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/sdk/Sandbox.h"
#include "tests/support/MediationFixture.h"

// The AdMob and Unity Ads networks over the sandbox SDKs, first in the adapter list of a
// configured controller, with a test network "Next" after them. Placement 0 of every kind
// runs "Admob" then "Next", placement 1 "Unity" then "Next"; interstitials are not paced.
// A screen records the controller's four events, with whether they came on the main thread.
class SdkNetworksFixture : public MediationFixture {
protected:
    // The adapter types are registered before a test can add them to objects, and the reset
    // removes whatever an earlier test left in the statics.
    SdkNetworksFixture() {
        registerNetworkTypes(engine().types());
        resetSdks();
        // The wall clock is the engine's own, moved by the frames below.
        engine().clock().set(1'700'000'000.0);
        writeFile("scenes/Menu.json", R"({"objects": []})");
        writeFile("scenes/Other.json", R"({"objects": []})");
    }
    // The engine goes first, so its objects are destroyed while the SDK state they may still use
    // is in place; only then is that state reset.
    ~SdkNetworksFixture() override {
        engine_.reset();
        resetSdks();
    }

    // Settings are loaded here and not in the constructor because ASSERT_EQ returns from the
    // function on failure, which a constructor does not allow.
    void SetUp() override {
        ASSERT_EQ(engine()
                      .settings()
                      .loadText(R"({"mediation.host": "http://mediation.test/",
            "pages.host": "http://pages.test/", "admob.bannerId": "banner-unit",
            "admob.interstitialId": "inter-unit", "admob.rewardedId": "rewarded-unit",
            "unityads.gameId": "1234567", "unityads.testMode": true})",
                                "test")
                      .error(),
                  "");
    }

    static void resetSdks() {
        sdk::Sandbox::reset();
        TaAdmobController::resetClassState();
        TaUnityAdsController::resetClassState();
    }

    // Each kind has its two placements in the order of their index: index 0 names Admob and index
    // 1 names Unity, both with Next as the fallback.
    static std::string config() {
        const std::string next = "\"Next\"";
        const std::string free = ", \"ignorarTiempos\": true";
        return answer(placement("Banner-1", "banner", "\"Admob\"," + next) + "," +
                      placement("Banner-2", "banner", "\"Unity\"," + next) + "," +
                      placement("Interstitial-1", "interstitial", "\"Admob\"," + next, free) + "," +
                      placement("Interstitial-2", "interstitial", "\"Unity\"," + next, free) + "," +
                      placement("Incentivado-1", "incentivado", "\"Admob\"," + next) + "," +
                      placement("Incentivado-2", "incentivado", "\"Unity\"," + next));
    }

    // In the scene "Menu", which shows banners; the networks are initialised and AdMob's
    // first interstitial has been asked for.
    PubliController& startNetworks() {
        EXPECT_TRUE(engine().loadSceneNow("Menu"));
        PubliController& c = start({"Next"}, config(), [this](PubliController& p) {
            p.ordenPorDefectoBanners = p.ordenPorDefectoInters = p.ordenPorDefectoIncentivados = {"A", "B"};
            p.escenasConBanners = "Menu";
            p.escenasSinInters = "Menu,Other";
            engine().createObject("ControladorIncentivado").addComponent<ControladorIncentivado>();
            admob = &adapterObject<TaAdmobController>("TaAdmobController");
            unity = &adapterObject<TaUnityAdsController>("TaUnityAdsController");
            // Inserting at the front gives the order Admob, Unity, Next.
            p.controladoresRedes.insert(p.controladoresRedes.begin(), {&admob->gameObject(), &unity->gameObject()});
            listen(p);
        });
        next = adapters.at(0);
        play(1);
        return c;
    }

    template <class T>
    T& adapterObject(const std::string& name) {
        engine::GameObject& o = engine().createObject(name);
        T& adapter = o.addComponent<T>();
        // The children start inactive and in this order; tests reach them by index, 0 for the
        // banner, 1 for the interstitial and 2 for the rewarded one.
        for (const char* child : {"Banner", "Interstitial", "Rewarded"})
            engine().createObject(child, &o).setActive(false);
        return adapter;
    }

    void listen(PubliController& p) {
        auto& screen = engine().createObject("Screen").addComponent<Screen>();
        // The listener must outlive a scene change, or events after it would go unrecorded.
        engine().keepAcrossScenes(screen.gameObject());
        const auto hear = [this](const std::string& what) {
            heard.push_back(what);
            // Once an event arrives on another thread the flag stays false, so one check at the
            // end of a test covers all events heard so far.
            onMain = onMain && std::this_thread::get_id() == main_;
        };
        p.OnIncentivadoCargado.add(screen, [hear](auto*, const auto& a) { hear("loaded " + a.Red); });
        p.DarRecompensaIncentivado.add(screen, [hear](auto*, const auto& a) { hear("reward " + a.Red); });
        p.OnInterstitialOpened.add(screen, [hear](auto*, const auto& a) { hear("opened " + a.Red); });
        p.OnInterstitialClosed.add(screen, [hear](auto*, const auto& a) { hear("closed " + a.Red); });
    }

    // Frames as the game runs them: the wall clock, then the SDKs' callbacks, then the frame.
    void play(int n) {
        for (int i = 0; i < n; ++i) {
            engine().clock().advance(kFrame);
            sdk::Sandbox::advance(kFrame);
            engine().step(kFrame);
        }
    }

    // Taking the calls empties the sandbox's record, so a test can drop one result and have the
    // next hold only newer calls.
    std::vector<std::string> sdkCalls(const std::string& network) {
        std::vector<std::string> out;
        for (const auto& call : sdk::Sandbox::takeCalls(network).value()) out.push_back(call.text());
        return out;
    }
    void steer(const std::string& network, const std::string& format, const std::string& setting,
               const std::string& value = "") {
        ASSERT_EQ(sdk::Sandbox::steer(network, format, setting, value).error(), "");
    }
    int count(const std::string& text) const { return logged(text); }

    class Screen : public engine::Behaviour {};

    TaAdmobController* admob = nullptr;
    TaUnityAdsController* unity = nullptr;
    TestAdapter* next = nullptr;
    std::vector<std::string> heard;
    bool onMain = true;

private:
    // Set while the fixture is constructed, so the thread that builds the fixture counts as the
    // main one.
    std::thread::id main_ = std::this_thread::get_id();
};
