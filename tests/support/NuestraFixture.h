/*
 * Builds a small ad scene in code and leaves it one frame into its run, ready for a test to act
 * on. The constructor registers the types, sets up the device and settings, subscribes to the
 * controller's events and only then builds the object tree and steps the engine. Tests feed
 * campaigns in as JSON, look at the web views through page() and address(), and read the
 * controller's events back from one list in the order they came.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/mediation/PubliController.h"
#include "ads/networks/NetworkTypes.h"
#include "ads/networks/TaNuestraController.h"
#include "consent/TaAnaliticaController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/web/HeadlessWebView.h"
#include "platform/web/HttpClient.h"
#include "platform/web/LenientJson.h"
#include "platform/web/WebTypes.h"
#include "platform/web/WebViewObject.h"
#include "tests/support/AdsFixture.h"

// The in-house network on its object with the three containers, a controller whose events
// are recorded, and a 1080 x 1920 screen.
class NuestraFixture : public AdsFixture {
protected:
    // Types are registered before any component is added, and the static state is cleared before
    // the new network object exists, so each test starts from the same values.
    NuestraFixture() {
        registerNetworkTypes(engine().types());
        web::registerWebTypes(engine().types());
        TaNuestraController::resetClassState();
        TaAnaliticaController::id_telefono = "9774d56d682e549c";
        engine().device().screenWidth = 1080;
        engine().device().screenHeight = 1920;
        // An EXPECT rather than an ASSERT, because a fatal assertion returns from the function and
        // a constructor cannot hold one. Comparing error() with an empty string also prints the
        // loader's message when it fails.
        EXPECT_EQ(engine()
                      .settings()
                      .loadText(
                          R"({"mediation.host": "https://mediation.test/", "pages.host": "http://pages.test/",
                                          "app.number": 7, "app.version": "1.2"})",
                          "test")
                      .error(),
                  "");
        controller = &engine().createObject("PubliController").addComponent<PubliController>();
        auto& screen = engine().createObject("Screen").addComponent<Screen>();
        // The four handlers write to the same list, so a test can check the order across events as
        // well as the events themselves: an ad opened and then closed by network X leaves "opened
        // X", "closed X".
        controller->OnInterstitialOpened.add(screen,
                                             [this](auto*, const auto& a) { heard.push_back("opened " + a.Red); });
        controller->OnInterstitialClosed.add(screen,
                                             [this](auto*, const auto& a) { heard.push_back("closed " + a.Red); });
        controller->DarRecompensaIncentivado.add(screen,
                                                 [this](auto*, const auto& a) { heard.push_back("reward " + a.Red); });
        controller->OnIncentivadoCargado.add(screen,
                                             [this](auto*, const auto& a) { heard.push_back("loaded " + a.Red); });
        build();
        // The frame is stepped after build(), so the first update finds the tree complete.
        frames(1);
    }

    // Runs before the base destructors, so these two class states are cleared while the engine
    // still exists.
    ~NuestraFixture() override {
        TaNuestraController::resetClassState();
        TaAnaliticaController::resetClassState();
    }

    // Both full-screen containers get Pages and a Close button, but just the rewarded one has an
    // Icon and a Countdown under its button. The banner container stays empty.
    void build() {
        auto& canvas = engine().createObject("AdsCanvas");
        canvas.addComponent<engine::Canvas>();
        auto& root = engine().createObject("TaNuestraController", &canvas);
        nuestra = &root.addComponent<TaNuestraController>();
        auto& inter = engine().createObject("Interstitial", &root);
        engine().createObject("Pages", &inter);
        button(inter, "Close");
        engine().createObject("Banner", &root);
        auto& rewarded = engine().createObject("Rewarded", &root);
        engine().createObject("Pages", &rewarded);
        auto& close = button(rewarded, "Close");
        engine().createObject("Icon", &close).addComponent<engine::Image>();
        engine().createObject("Countdown", &close).addComponent<engine::Text>();
    }
    engine::GameObject& button(engine::GameObject& parent, const std::string& name) {
        auto& o = engine().createObject(name, &parent);
        o.addComponent<engine::Image>();
        o.addComponent<engine::Button>();
        return o;
    }

    // A campaign answer read into the network, as the request's answer would be.
    void campaigns(const std::string& json) {
        // Replaces the whole campaign list at once, with no request made and no frame stepped.
        nuestra->campanyas = TaNuestraController::GetCampanyasFromJson(web::LenientJson::parse(json).root());
    }
    // The view must be set. The cast to a reference throws std::bad_cast if the view is of another
    // kind, so a wrong set-up ends the test instead of giving a null pointer.
    web::HeadlessWebView& page(const engine::Ref<web::WebViewObject>& view) const {
        return dynamic_cast<web::HeadlessWebView&>(*view->view());
    }
    std::string address(const engine::Ref<web::WebViewObject>& view) const { return view ? view->url() : "(none)"; }

    // Has no behaviour of its own; it is there to be passed to each event's add along with the
    // handler.
    class Screen : public engine::Behaviour {};

    // Plain pointers to components created through the engine; the fixture does not delete them.
    PubliController* controller = nullptr;
    TaNuestraController* nuestra = nullptr;
    std::vector<std::string> heard;
};
