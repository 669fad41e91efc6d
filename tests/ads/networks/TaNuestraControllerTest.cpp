/*
 * Tests the network that shows its own campaigns as web pages, with a headless web view and canned
 * HTTP answers in place of a browser and a server. Campaign JSON goes in through campaigns() or a
 * prepared HTTP answer; a show call then picks a campaign or a default page, and the test reads
 * the address from the view that results. Other tests play the page's part by sending messages,
 * clicking links or failing to load, then run a frame before looking at the effect. The parental
 * gate keeps class-wide state, so tests that create it reset it at their end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/ParentalGate.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "tests/support/NuestraFixture.h"

namespace {

// Two campaigns with one interstitial each, so a rotation shows at once. The second address
// already has a query, which decides whether the tracking parameters are joined with ? or &.
constexpr const char* kTwoInterCampaigns = R"([
  {"_id": "A", "id_app": 11, "recursos": [{"id": "a1", "url": "https://ads.test/a.html", "tipo": "Interstitial"}]},
  {"_id": "B", "id_app": 12, "recursos": [{"id": "b1", "url": "https://ads.test/b.html?x=1", "tipo": "Interstitial"}]}
])";

// Adds a parental gate to the shared fixture for the tests in which a page tries to leave the
// game.
class TaNuestraControllerTest : public NuestraFixture {
protected:
    // The parental gate that the pages' ways out ask, closed and started.
    ParentalGate& makeGate() {
        // The panel is switched off before the gate gets it, and one frame is run so that the gate
        // has started before a page asks it. The gate belongs to the engine, so the reference
        // holds only as long as its object does.
        auto& gateObject = engine().createObject("Gate");
        auto& panel = engine().createObject("Panel", &gateObject);
        panel.setActive(false);
        auto& gate = gateObject.addComponent<ParentalGate>();
        gate.panel = &panel;
        frames(1);
        return gate;
    }
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Two outcomes are kept apart: no list at all, for an answer with no campaigns in it, and a list
// with empty positions. From the first campaign without resources on, all positions stay empty, so
// a, b, c with b lacking resources gives a, -, -.
TEST_F(TaNuestraControllerTest, TheCampaignAnswerIsReadUntilTheFirstCampaignWithoutResources) {
    const struct {
        const char* answer;
        // No value means that no list is returned, which differs from a list holding only empty
        // positions.
        std::optional<std::vector<std::string>> ids;  // "-" for an empty position
    } cases[] = {
        {"[]", std::nullopt},
        {"{}", std::nullopt},
        {"7", std::nullopt},
        {R"([{"recursos": [{}]}])", std::vector<std::string>{"0"}},
        {R"({"x": {"_id": 5, "recursos": [{"tipo": "Banner"}]}, "y": {"_id": "y", "recursos": {"r": {}}}})",
         std::vector<std::string>{"5", "y"}},
        {R"([{"_id": "a", "recursos": [{}]}, {"_id": "b", "recursos": []}, {"_id": "c", "recursos": [{}]}])",
         std::vector<std::string>{"a", "-", "-"}},
        {R"([{"_id": "a"}, {"_id": "b", "recursos": [{}]}])", std::vector<std::string>{"-", "-"}},
        {R"([{"_id": "a", "recursos": "none"}])", std::vector<std::string>{"-"}},
    };
    for (const auto& c : cases) {
        const auto list = TaNuestraController::GetCampanyasFromJson(web::LenientJson::parse(c.answer).root());
        // Must stop the test on a mismatch, since the expected ids are dereferenced further down.
        ASSERT_EQ(list.has_value(), c.ids.has_value()) << c.answer;
        if (!list) continue;
        std::vector<std::string> ids;
        // The list keeps its length when reading stops early, so an empty position has to be
        // tested before its id is read.
        for (const auto& campaign : *list) ids.push_back(campaign ? campaign->id : "-");
        EXPECT_EQ(ids, *c.ids) << c.answer;
    }
    const auto read = TaNuestraController::GetCampanyasFromJson(
        web::LenientJson::parse(R"([{"id_app": "90.7", "recursos": [{"id": 3, "url": "u", "tipo": "Nativo"}]}])")
            .root());
    // Numbers and text are converted both ways: the text 90.7 is read as the whole number 90, and
    // the numeric id 3 becomes text.
    EXPECT_EQ(read->at(0)->id_app, 90);
    EXPECT_EQ(read->at(0)->nativos.at(0).id, "3");
}

TEST_F(TaNuestraControllerTest, InterstitialsRotateThroughTheCampaignsAndNameTheOneThatSuppliedThePage) {
    campaigns(kTwoInterCampaigns);
    std::vector<std::string> shown;
    // Four requests over two campaigns must give A, B, A, B, which shows both the step and the
    // wrap back to the start.
    for (int i = 0; i < 4; ++i) {
        nuestra->mostrarInterstitial(0);
        // The address is read at once because the next request puts another view in webViewInter.
        shown.push_back(address(nuestra->webViewInter));
    }
    ASSERT_EQ(shown.size(), 4u);
    // An address without a query gets its first parameter after ?, while one that already has x=1
    // gets it after &.
    EXPECT_TRUE(contains(shown[0], "https://ads.test/a.html?enviar_eventos=true")) << shown[0];
    EXPECT_TRUE(contains(shown[1], "https://ads.test/b.html?x=1&enviar_eventos=true")) << shown[1];
    EXPECT_TRUE(contains(shown[2], "/a.html?")) << shown[2];
    EXPECT_TRUE(contains(shown[3], "/b.html?")) << shown[3];
    // Each new page reports its opening before the older one's closing.
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              (std::vector<std::string>{"opened Nuestra", "opened Nuestra", "closed Nuestra"}));
}

TEST_F(TaNuestraControllerTest, PageAddressesCarryTheTenTrackingParametersInOrder) {
    // The placement passed to mostrarInterstitial is looked up in this static list, so index 0
    // needs an entry for its id to appear in the address.
    PubliController::ubicacionesInters = {TaUbicacion{}};
    PubliController::ubicacionesInters[0].id = "Interstitial-1";
    PubliController::pais = "ES";
    PubliController::idioma = "es";
    campaigns(kTwoInterCampaigns);
    nuestra->mostrarInterstitial(0);
    // The whole address is compared, so order matters as well as content. The values 11, a1 and A
    // come from the campaign that supplied the page.
    EXPECT_EQ(address(nuestra->webViewInter),
              "https://ads.test/a.html?enviar_eventos=true&app_origen=7&version_app=1.2&app_destino=11"
              "&id_ubicacion=Interstitial-1&id_recurso=a1&id_campanya=A&idioma=es&pais=ES&plataforma=Android"
              "&id_dispositivo=9774d56d682e549c");
    // With no campaigns the default page carries the same parameters, with -1 as the target app
    // and fixed names for resource and campaign.
    nuestra->campanyas.reset();
    nuestra->mostrarInterstitial(0);
    EXPECT_TRUE(contains(address(nuestra->webViewInter),
                         "/defaultInterAndroid.html?enviar_eventos=true&app_origen=7&version_app=1.2&app_destino=-1"
                         "&id_ubicacion=Interstitial-1&id_recurso=interPorDefecto&id_campanya=CampanyaPorDefecto"
                         "&idioma=es&pais=ES&plataforma=Android&id_dispositivo=9774d56d682e549c"))
        << address(nuestra->webViewInter);
}

TEST_F(TaNuestraControllerTest, EachKindAsksTheCampaignsInTurnFromTheSharedPosition) {
    campaigns(R"([
      {"_id": "A", "recursos": [{"id": "ab", "url": "https://ads.test/banner.html", "tipo": "Banner"}]},
      {"_id": "B", "recursos": [{"id": "bi", "url": "https://ads.test/inter.html", "tipo": "Interstitial"}]}])");
    nuestra->mostrarBanner(0);
    EXPECT_TRUE(contains(address(nuestra->webViewBanner), "banner.html"));
    // One position serves all kinds: the banner came from A at 0, so the next request of any kind
    // begins at B.
    EXPECT_EQ(nuestra->indiceCampanya, 1);
    nuestra->mostrarInterstitial(0);
    EXPECT_TRUE(contains(address(nuestra->webViewInter), "inter.html"));
    // The interstitial came from B at 1, and the position wraps to 0.
    EXPECT_EQ(nuestra->indiceCampanya, 0);
    nuestra->mostrarInterstitial(0);  // asks A (none), then B
    EXPECT_TRUE(contains(address(nuestra->webViewInter), "inter.html"));
    // The search began at A, which has no interstitial, and went on to B. The position follows the
    // campaign that was used, so it is 0 again and not 1.
    EXPECT_EQ(nuestra->indiceCampanya, 0);
}

TEST_F(TaNuestraControllerTest, WithoutACampaignOfTheKindEveryKindShowsItsDefaultPage) {
    // The list is not empty but holds only a Nativo resource, so the search for each of the three
    // kinds runs through it without a match.
    campaigns(
        R"([{"_id": "A", "id_app": 4, "recursos": [{"id": "x", "url": "https://ads.test/n.html", "tipo": "Nativo"}]}])");
    nuestra->mostrarBanner(0);
    nuestra->mostrarInterstitial(0);
    nuestra->mostrarIncentivado(0);
    EXPECT_TRUE(contains(address(nuestra->webViewBanner),
                         "https://pages.test/publi/htmls/defaultBannerAndroid.html?enviar_eventos=true"));
    EXPECT_TRUE(contains(address(nuestra->webViewInter),
                         "https://pages.test/publi/htmls/defaultInterAndroid.html?enviar_eventos=true&app_origen=7"
                         "&version_app=1.2&app_destino=-1&id_ubicacion="));
    EXPECT_TRUE(contains(address(nuestra->webViewIncentivado), "/publi/htmls/defaultIncentivadoAndroid.html?"));
    // Of the three kinds only the interstitial reports its opening here; a banner and a rewarded
    // page stay silent when shown.
    EXPECT_EQ(heard, std::vector<std::string>{"opened Nuestra"});
}

TEST_F(TaNuestraControllerTest, AResourceWhoseUrlIsNoAddressShowsTheDefaultPage) {
    // Covers an empty address, plain words, a script, a local file and a path without a host. None
    // may reach the view, whichever kind asks.
    for (const char* url : {"", "not an address", "javascript:alert(1)", "file:///etc/passwd", "/creatives/a.html"}) {
        // Both kinds take the same bad address from one campaign, and each round replaces the list
        // of the round before.
        campaigns(R"([{"_id": "A", "recursos": [{"id": "x", "url": ")" + std::string(url) +
                  R"(", "tipo": "Interstitial"}, {"id": "y", "url": ")" + url + R"(", "tipo": "Incentivado"}]}])");
        nuestra->mostrarInterstitial(0);
        nuestra->mostrarIncentivado(0);
        EXPECT_TRUE(contains(address(nuestra->webViewInter),
                             "https://pages.test/publi/htmls/defaultInterAndroid.html?enviar_eventos=true"))
            << url;
        EXPECT_TRUE(contains(address(nuestra->webViewIncentivado),
                             "https://pages.test/publi/htmls/defaultIncentivadoAndroid.html?enviar_eventos=true"))
            << url;
    }
}

TEST_F(TaNuestraControllerTest, AddressesAreLoadedEncoded) {
    campaigns(
        R"([{"_id": "A", "recursos": [{"id": "s", "url": "https://ads.test/a page \"q\" ñ.html", "tipo": "Banner"}]}])");
    nuestra->mostrarBanner(0);
    // The raw load is read here, because the encoding is what is tested. A space becomes %20 and ñ
    // becomes its two UTF-8 bytes, %c3%b1, while the quotation marks stay as they are.
    const std::string loaded = page(nuestra->webViewBanner).loads().back();
    EXPECT_TRUE(contains(loaded, "https://ads.test/a%20page%20\"q\"%20%c3%b1.html?enviar_eventos=true")) << loaded;
}

TEST_F(TaNuestraControllerTest, PagesAndButtonsFollowTheScreenHeight) {
    nuestra->mostrarBanner(0);
    nuestra->mostrarURL("https://pages.test/policy.html");
    EXPECT_EQ(nuestra->webViewBanner->margins(), (web::WebViewMargins{0, 1785, 0, 0}));
    // The page leaves free 120, which is the side of the close button, and the button's position
    // of 60 is half that side.
    EXPECT_EQ(nuestra->webViewInter->margins(), (web::WebViewMargins{0, 120, 0, 0}));
    for (const auto& button : {nuestra->botonCerrarInterstitial, nuestra->botonCerrarIncentivado}) {
        EXPECT_EQ(button->getComponent<engine::Button>()->width, 120.0f);
        EXPECT_EQ(button->getComponent<engine::Button>()->height, 120.0f);
        EXPECT_EQ(button->transform().localPosition().x, 60.0f);
        EXPECT_EQ(button->transform().localPosition().y, 60.0f);
    }
    EXPECT_EQ(nuestra->contadorIncentivadoTexto->fontSize, 32);
}

TEST_F(TaNuestraControllerTest, TheRewardedPageClosesWithItsRewardOnlyAfterTheCountdown) {
    // A fixed start makes the countdown exact, since it follows the clock and not the number of
    // frames.
    engine().clock().set(1'700'000'000);
    nuestra->mostrarIncentivado(0);
    EXPECT_TRUE(nuestra->contador->activeSelf());
    engine().clock().advance(10);
    // Press and release get a frame each, so the key is seen both going down and coming up. At 10
    // seconds it must not close the page.
    engine().input().keyDown("Escape");
    frames(1);
    engine().input().keyUp("Escape");
    frames(1);
    EXPECT_TRUE(nuestra->isIncentivadoOpen());
    // Ten seconds have gone and 5 are left, so the countdown is 15 seconds long.
    EXPECT_EQ(nuestra->contadorIncentivadoTexto->text, "5");
    // Brings the total to 16 seconds, just past the end of the countdown.
    engine().clock().advance(6);
    frames(1);
    EXPECT_FALSE(nuestra->contador->activeSelf());
    engine().input().keyDown("Escape");
    frames(1);
    engine().input().keyUp("Escape");
    frames(1);
    // Escape has already been pressed once more by now. Whichever of the two closes the page, the
    // reward must be heard once and not twice.
    nuestra->clickCerrarIncentivado();
    EXPECT_FALSE(nuestra->isIncentivadoOpen());
    EXPECT_EQ(heard, std::vector<std::string>{"reward Nuestra"});
}

TEST_F(TaNuestraControllerTest, ASecondRewardedRequestClosesTheOlderPageWithoutItsReward) {
    nuestra->mostrarIncentivado(0);
    // The reference does not keep the view alive: it turns false once the view is destroyed, which
    // is what the test looks for after a frame.
    const engine::Ref<web::WebViewObject> older = nuestra->webViewIncentivado;
    nuestra->mostrarIncentivado(0);
    frames(1);
    EXPECT_FALSE(older);
    EXPECT_TRUE(nuestra->isIncentivadoOpen());
    EXPECT_EQ(engine().findObjectsOfType<web::WebViewObject>().size(), 1u);
    // Replacing a page is no way to earn its reward, and no other event is reported either.
    EXPECT_TRUE(heard.empty());
}

TEST_F(TaNuestraControllerTest, ClosingAPageShownByAddressReportsAnInterstitialClose) {
    // A page shown by address uses the interstitial's view and frame, so closing it reports an
    // interstitial close even though no opening was reported.
    nuestra->mostrarURL("https://pages.test/qorv/htmls/admob_gdpr.html");
    EXPECT_TRUE(nuestra->webViewInter->gameObject().activeInHierarchy());
    nuestra->clickCerrarInter();
    EXPECT_EQ(heard, std::vector<std::string>{"closed Nuestra"});
    EXPECT_FALSE(nuestra->gameObject().children().at(0)->activeSelf());
}

TEST_F(TaNuestraControllerTest, ABannerRequestSwitchesTheOldBannerOff) {
    nuestra->mostrarBanner(0);
    const engine::Ref<web::WebViewObject> older = nuestra->webViewBanner;
    nuestra->mostrarBanner(0);
    // Unlike an older rewarded page, the old banner still exists after the new request. It is only
    // switched off, and its page is hidden with it.
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->gameObject().activeSelf());
    EXPECT_FALSE(page(older).visible());
    EXPECT_TRUE(page(nuestra->webViewBanner).visible());
    nuestra->ocultarBanner();
    EXPECT_FALSE(page(nuestra->webViewBanner).visible());
}

TEST_F(TaNuestraControllerTest, TheBridgeLogsWhatThePageSaysAndAsksForItsUserAgent) {
    nuestra->mostrarURL("https://pages.test/p.html");
    // Once the page has finished, the bridge logs its address and gets the user agent back as a
    // message from the page, logged with the prefix ua=.
    nuestra->webViewInter->pageFinishes();
    nuestra->webViewInter->pageSends("hello");
    frames(1);
    EXPECT_EQ(logged("aaa TaNuestraController-387: CallOnLoaded[https://pages.test/p.html]"), 1);
    EXPECT_EQ(
        logged("aaa TaNuestraController-373: CallFromJS[ua=" + std::string(web::HeadlessWebView::kUserAgent) + "]"), 1);
    EXPECT_EQ(logged("aaa TaNuestraController-373: CallFromJS[hello]"), 1);
}

TEST_F(TaNuestraControllerTest, AnAdPageThatCannotBeHadIsReplacedByTheKindsBuiltInDefaultPage) {
    // The built-in files must exist before a page fails, because the replacement is loaded from
    // disk.
    for (const char* kind : {"Banner", "Inter", "Incentivado"}) {
        writeFile(std::string("pages/publi/htmls/default") + kind + "Android.html", "<html></html>");
        writeFile(std::string("pages/publi/htmls/default") + kind + "Android.js", "Unity.call('x');");
    }
    using View = engine::Ref<web::WebViewObject> TaNuestraController::*;
    // Member pointers let one loop drive all three kinds: show makes the request and view is where
    // its page ends up.
    const struct {
        const char* campaigns;  // none: the default page from the page server
        void (TaNuestraController::*show)(int);
        View view;
        const char* builtIn;
        // Null where the log line is not checked.
        const char* errorLine;
    } cases[] = {
        {nullptr, &TaNuestraController::mostrarInterstitial, &TaNuestraController::webViewInter,
         "publi/htmls/defaultInterAndroid.html?enviar_eventos=true",
         "aaa TaNuestraController-379:2 CallOnError[refused]"},
        {kTwoInterCampaigns, &TaNuestraController::mostrarInterstitial, &TaNuestraController::webViewInter,
         "publi/htmls/defaultInterAndroid.html?enviar_eventos=true&app_origen=7", nullptr},
        {R"([{"_id": "V", "recursos": [{"id": "v", "url": "https://ads.test/v.html", "tipo": "Incentivado"}]}])",
         &TaNuestraController::mostrarIncentivado, &TaNuestraController::webViewIncentivado,
         "publi/htmls/defaultIncentivadoAndroid.html?enviar_eventos=true",
         "aaa TaNuestraController-425:2 CallOnError[refused]"},
        {R"([{"_id": "B", "recursos": [{"id": "b", "url": "https://ads.test/b.html", "tipo": "Banner"}]}])",
         &TaNuestraController::mostrarBanner, &TaNuestraController::webViewBanner,
         "publi/htmls/defaultBannerAndroid.html?enviar_eventos=true",
         "aaa TaNuestraController-199:2 CallOnError[refused]"},
    };
    for (const auto& c : cases) {
        // The case without campaigns has to come first: a null entry leaves the list alone and
        // does not clear one set by an earlier case.
        if (c.campaigns != nullptr) campaigns(c.campaigns);
        // An earlier case moves the shared position on, to 1 after the list of two, while the next
        // list has a single campaign. Each case therefore starts again from 0.
        nuestra->indiceCampanya = 0;
        (nuestra->*c.show)(0);
        const engine::Ref<web::WebViewObject>& view = nuestra->*c.view;
        view->pageFails("refused");
        frames(1);
        const std::string loaded = page(view).loads().back();
        // Finding the text at position 0 means that the address starts with it, so the replacement
        // comes from local files and not from the page server.
        EXPECT_EQ(loaded.rfind("file://", 0), 0u) << loaded;
        EXPECT_TRUE(contains(loaded, c.builtIn)) << loaded;
        if (c.errorLine != nullptr) {
            EXPECT_GE(logged(c.errorLine), 1) << c.errorLine;
        }
        // The built-in page itself failing too is the end of it: no loop.
        const std::size_t loads = page(view).loads().size();
        view->pageFails("gone");
        frames(1);
        // The number of loads is unchanged after the second failure, so no third address was
        // tried.
        EXPECT_EQ(page(view).loads().size(), loads);
    }
    // Other pages (the policies) have no built-in stand-in.
    nuestra->mostrarURL("https://pages.test/policy.html");
    nuestra->webViewInter->pageFails("refused");
    frames(1);
    // The one load is the policy page itself; its failure brought no replacement.
    EXPECT_EQ(page(nuestra->webViewInter).loads().size(), 1u);
}

TEST_F(TaNuestraControllerTest, BuiltInPageNamesThatLeaveTheirFoldersAreRefused) {
    // The file really exists outside the pages folder, so an empty load list comes from the
    // refusal and not from a missing file.
    writeFile("secret.html", "<html></html>");
    for (const char* name : {"../secret.html", "/etc/passwd.html", "a/../../secret.html"}) {
        nuestra->mostrarURL(name);
        // A view is there to be asked, but nothing was loaded into it.
        EXPECT_TRUE(page(nuestra->webViewInter).loads().empty()) << name;
    }
    EXPECT_TRUE(logged("aaa TaNuestraController: built-in page name ../secret.html leaves the pages or the data "
                       "folder: refused") == 1);
}

TEST_F(TaNuestraControllerTest, ThePolicyPageComesOverHttps) {
    EXPECT_EQ(nuestra->linkPoliticas, "https://pages.test/qorv/htmls/blueorchard_gdpr.html");
    EXPECT_EQ(TaNuestraController::esta.get(), nuestra);
}

TEST_F(TaNuestraControllerTest, TheCampaignRequestNamesCountryLanguagePlatformAndApp) {
    auto& http = web::HttpClient::of(engine());
    // The answer is prepared before inicializar(), which sends the request; the frame after it
    // lets the answer be handled.
    http.answerNext("get_campanas_cliente", web::HttpResponse{true, 200, kTwoInterCampaigns, ""});
    nuestra->inicializar(*controller);
    frames(1);
    ASSERT_FALSE(http.requested().empty());
    EXPECT_EQ(http.requested().back(),
              "https://mediation.test/get_campanas_cliente?pais=US&idioma=en&plataforma=Android&user=admin&id=7"
              "&version=1.2");
    // Stops the test here if no list arrived, since the next line dereferences it.
    ASSERT_TRUE(nuestra->campanyas);
    EXPECT_EQ(nuestra->campanyas->size(), 2u);
    // Each category is one value, whatever it holds.
    controller->categories = {"kids", "puzzles & co=1"};
    nuestra->solicitarCampanyas();
    // The second category holds a space, & and =, encoded as +, %26 and %3d. Left plain, the &
    // would end the value and begin another parameter.
    EXPECT_TRUE(contains(http.requested().back(),
                         "&idioma=en&categorias%5b%5d=kids&categorias%5b%5d=puzzles+%26+co%3d1&plataforma="))
        << http.requested().back();
    nuestra->cargarIncentivado();
    // The loaded event is heard without a frame in between, and the network is ready straight
    // away.
    EXPECT_EQ(heard, std::vector<std::string>{"loaded Nuestra"});
    EXPECT_TRUE(nuestra->isIncentivadoListo(0));
}

TEST_F(TaNuestraControllerTest, AnAnswerThatIsNoJsonLeavesNoCampaigns) {
    auto& http = web::HttpClient::of(engine());
    // The request itself succeeds with status 200; only the body is broken, so this tests the
    // parsing and not the HTTP failure path.
    http.answerNext("get_campanas_cliente", web::HttpResponse{true, 200, "{\"unclosed", ""});
    nuestra->inicializar(*controller);
    frames(1);
    EXPECT_FALSE(nuestra->campanyas);
    nuestra->mostrarInterstitial(0);
    // Showing still works without campaigns, by way of the default page.
    EXPECT_TRUE(contains(address(nuestra->webViewInter), "defaultInterAndroid.html"));
}

// The sample backend's creatives speak through the bridge: "close" and "store ADDRESS".
TEST_F(TaNuestraControllerTest, APagesOwnCloseButtonClosesItAsTheFramesButtonDoes) {
    nuestra->mostrarURL("https://pages.test/creatives/race_inter.html");
    nuestra->webViewInter->pageSends("close r-race-inter");
    frames(1);
    // The view is gone after the frame in which the message is handled.
    EXPECT_FALSE(nuestra->webViewInter);
    EXPECT_EQ(heard, std::vector<std::string>{"closed Nuestra"});

    // A rewarded page stays through its countdown, then closes with its reward.
    engine().clock().set(1'700'000'000);
    // The clock was set just before, so the close message below arrives at second 0 of the
    // countdown and is ignored.
    nuestra->mostrarIncentivado(0);
    nuestra->webViewIncentivado->pageSends("close r-race-video");
    frames(1);
    EXPECT_TRUE(nuestra->isIncentivadoOpen());
    // Sixteen seconds exceed the countdown of 15, so the same message now closes the page.
    engine().clock().advance(16);
    frames(1);
    nuestra->webViewIncentivado->pageSends("close r-race-video");
    frames(1);
    EXPECT_FALSE(nuestra->isIncentivadoOpen());
    EXPECT_EQ(heard, (std::vector<std::string>{"closed Nuestra", "reward Nuestra"}));
}

TEST_F(TaNuestraControllerTest, AStoreButtonOpensOnlyAStorePageAndOnlyPastTheGate) {
    // The same settings with the gate switched on or off. The lambda returns nothing because
    // ASSERT_EQ needs that, and a failure leaves only the lambda, not the test.
    const auto useSettings = [this](bool gate) {
        ASSERT_EQ(engine()
                      .settings()
                      .loadText(
                          R"({"pages.host": "http://pages.test/", "store.webLink": "https://store.test/details?id=",
                "parentalGate.enabled": )" +
                              std::string(gate ? "true" : "false") + "}",
                          "test")
                      .error(),
                  "");
    };
    ParentalGate& gate = makeGate();
    const std::string store = "https://store.test/details?id=com.example.zoo";

    useSettings(true);
    nuestra->mostrarURL("https://pages.test/creatives/zoo_inter.html");
    // Kept so that the same page can be followed while it is hidden for the gate and shown again
    // afterwards.
    const engine::Ref<web::WebViewObject> view = nuestra->webViewInter;
    view->pageSends("store " + store);
    frames(1);
    // The page steps aside for the gate, which the game window draws.
    EXPECT_TRUE(gate.isOpen());
    EXPECT_FALSE(page(view).visible());
    // Closing the gate without an answer counts as a no: the page comes back and nothing is
    // opened.
    gate.close();
    EXPECT_TRUE(page(view).visible());
    EXPECT_TRUE(engine().device().openedUrls().empty());

    // With the gate off, only the check of the address is left to stop a page.
    useSettings(false);
    view->pageSends("store https://elsewhere.test/details?id=com.example.zoo");
    view->pageSends("store " + store);
    frames(1);
    // Of the two messages only the one that begins with the configured store link got through.
    EXPECT_EQ(engine().device().openedUrls(), std::vector<std::string>{store});
    EXPECT_EQ(logged("aaa TaNuestraController: a page asked to open https://elsewhere.test/details?id=com.example.zoo, "
                     "which is no store page: refused"),
              1);
    // The gate's class-wide state outlives the engine's objects and would otherwise reach the next
    // test.
    ParentalGate::resetClassState();
}

// A link in a policy or ad page to another site leaves the game for the open web.
TEST_F(TaNuestraControllerTest, ALinkOutOfThePagesSiteOpensTheBrowserOnlyForAGrownUp) {
    ParentalGate& gate = makeGate();
    // Finds the position of the button that shows a digit, or -1 if none does. The digits are read
    // anew on each call, so the result fits what the gate shows at that moment.
    const auto buttonOf = [&gate](int digit) {
        const auto digits = gate.digits();
        for (int i = 0; i < ParentalGate::kSteps; ++i)
            if (digits[static_cast<std::size_t>(i)] == digit) return i;
        return -1;
    };
    // Takes the button after the right one and wraps from the last to the first, so the position
    // stays in range.
    const auto wrongButton = [&] { return (buttonOf(gate.answer()[0]) + 1) % ParentalGate::kSteps; };
    const std::string policy = "https://pages.test/privacy.html";
    const std::string out = "https://elsewhere.test/story.html";
    nuestra->mostrarURL(policy);
    const engine::Ref<web::WebViewObject> view = nuestra->webViewInter;

    view->pageClicksLink(out);
    frames(1);
    EXPECT_TRUE(gate.isOpen());
    EXPECT_FALSE(page(view).visible());
    // The policy is still the only load: the outside link was not followed inside the view.
    EXPECT_EQ(page(view).loads(), std::vector<std::string>{policy});
    // A single wrong pick closes the gate and shows the page again, with nothing opened.
    gate.pick(wrongButton());
    EXPECT_FALSE(gate.isOpen());
    EXPECT_TRUE(page(view).visible());
    EXPECT_TRUE(engine().device().openedUrls().empty());

    // The page's script clicking on while the gate asks gets no question of its own.
    view->pageClicksLink(out);
    frames(1);
    view->pageClicksLink("https://elsewhere.test/other.html");
    frames(1);
    EXPECT_EQ(logged("aaa TaNuestraController: a page's link to https://elsewhere.test/other.html came while the "
                     "parental gate asks; refused"),
              1);
    // The digits are picked in the order of the answer. The link that opens is the one the gate
    // was asked about, not the one clicked while it was open.
    for (int d : gate.answer()) gate.pick(buttonOf(d));
    EXPECT_EQ(engine().device().openedUrls(), std::vector<std::string>{out});
    EXPECT_TRUE(page(view).visible());

    // A link within the page's own site stays in the view, with no question.
    view->pageClicksLink("https://pages.test/terms.html");
    frames(1);
    EXPECT_FALSE(gate.isOpen());
    EXPECT_EQ(page(view).loads().back(), "https://pages.test/terms.html");
    // Still just the one address from before, so the link within the site did not reach the
    // browser.
    EXPECT_EQ(engine().device().openedUrls().size(), 1u);
    ParentalGate::resetClassState();
}

}  // namespace
