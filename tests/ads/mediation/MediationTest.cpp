/*
 * Drives the mediation controller with prepared configuration bodies, device locales, clock times
 * and scene loads. start() creates the adapters and the controller, lets an optional hook change
 * the controller before it starts, and supplies the body, where an empty one means no answer. The
 * tests then call the controller and judge it by its tables, the calls each adapter recorded and
 * the log. adLines() returns what was logged since its last call, so a bare call discards earlier
 * lines. Placement tables, waterfall positions and the last interstitial's time are static, hence
 * shared by all controllers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/mediation/ControladorIncentivado.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/web/LenientJson.h"
#include "progress/PrefKeys.h"
#include "tests/support/MediationFixture.h"

namespace {

// Reading the configuration answer ------------------------------------------------------

struct AnswerCase {
    // The name becomes part of the test's name, so it has to be unique and free of spaces and
    // punctuation. An empty check means that the common assertions are enough.
    std::string name;
    std::string body;
    bool applied;  // the adapters were initialised
    std::function<void(PubliController&)> check;
};

class ConfigurationAnswers : public MediationFixture, public ::testing::WithParamInterface<AnswerCase> {};

// The adapters are initialised only after the whole answer has been read, so a failure at any
// point leaves manejadoresRedes empty and the adapter without its "inicializar" call. Values read
// before that point may have been applied already, which is what the checks of the failing cases
// look at.
TEST_P(ConfigurationAnswers, AnswerIsReadAsFarAsItGoes) {
    const AnswerCase& c = GetParam();
    PubliController& controller = start({"Admob", "Nuestra"}, c.body);
    EXPECT_EQ(PubliController::manejadoresRedes.has_value(), c.applied);
    EXPECT_EQ(adapters[0]->calls.size(), c.applied ? 1u : 0u);
    if (!c.applied) {
        EXPECT_TRUE(loggedPart("aaa PubliController: Error leyendo los datos de la app: "));
    }
    if (c.check) c.check(controller);
}

// The answer most tests start from: one interstitial with Nuestra before Admob, the reverse of the
// default order, and a gap of 90 instead of 60. A value taken from it can thus be told from a
// default.
const std::string kSpecAnswer =
    MediationFixture::answer(MediationFixture::placement("Interstitial-1", "Interstitial", "\"Nuestra\", \"Admob\""),
                             "\"tiempo_entre_inter\": 90, ");

using Strings = std::vector<std::string>;

// A text that does not parse is logged with one of the two written texts, its reason apart.
std::function<void(PubliController&)> loggedAsUnparsed(const std::string& text, const std::string& reason) {
    // The returned check runs long after this function has ended, so it holds copies of both
    // texts. The error line must match in full, while the debug line need only begin with the
    // reason. Each flag is gathered over all lines, so their order does not matter.
    return [=](PubliController& c) {
        bool error = false, detail = false;
        for (const engine::LogLine& line : c.engine().log().captured()) {
            error |= line.level == engine::LogLevel::Error &&
                     line.text == "aaa PubliController: Error leyendo los datos de la app: " + text;
            detail |= line.level == engine::LogLevel::Debug && line.text.starts_with("aaa PubliController: " + reason);
        }
        EXPECT_TRUE(error) << text;
        EXPECT_TRUE(detail) << reason;
    };
}

// The number at the end of an id selects the slot, counted from one, so "Banner-1" is slot 0 and
// "Banner" alone fails. NotWrapped strips the outer brackets from a good answer, and Truncated
// keeps its first half. Missing members and empty placements fail too. WrongTypes and NoAnswer
// differ in the gap they leave: an array where a number belongs reads as 0, while no answer keeps
// the default 60.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConfigurationAnswers,
    ::testing::Values(
        AnswerCase{"OnePlacement", kSpecAnswer, true,
                   [](PubliController& c) {
                       EXPECT_EQ(c.tiempoEntreInterstitials, 90);
                       EXPECT_TRUE(c.tiempos_entre_inters.empty());
                       EXPECT_TRUE(c.categories.empty());
                       const TaUbicacion& inter = PubliController::ubicacionesInters.at(0);
                       EXPECT_EQ(inter.width, 720);
                       EXPECT_EQ(inter.heigth, 1080);
                       EXPECT_EQ(c.ordenInters.at(0), (Strings{"Nuestra", "Admob"}));
                       // The answer names no banner, so that slot keeps its default placement and
                       // order.
                       EXPECT_EQ(PubliController::ubicacionesBanners.at(0).id, "PorDefecto-Banner-728x90px-1");
                       EXPECT_EQ(c.ordenBanners.at(0), (Strings{"Admob", "Nuestra"}));
                   }},
        AnswerCase{"KindInAnyCase",
                   MediationFixture::answer(MediationFixture::placement("Banner-1", "BANNER", "\"Unity\"") + "," +
                                            MediationFixture::placement("Incentivado-1", "incentivado", "\"Unity\"")),
                   true,
                   [](PubliController& c) {
                       // The kind is compared without regard to letter case.
                       EXPECT_EQ(c.ordenBanners.at(0), Strings{"Unity"});
                       EXPECT_EQ(c.ordenIncentivados.at(0), Strings{"Unity"});
                       // The stored kind keeps the spelling it was received in.
                       EXPECT_EQ(PubliController::ubicacionesIncentivados.at(0).tipo, "incentivado");
                   }},
        AnswerCase{"GapListAndCategories",
                   "[{\"tiempo_entre_inters\": [30, \"60\"], \"categories\": [\"kids\", \"maze\"], \"ubicaciones\": [" +
                       MediationFixture::placement("Nativo-1", "Video", "\"Unity\"") + "]}]",
                   true,
                   [](PubliController& c) {
                       // The second entry was sent as the text "60" and is converted to a number.
                       EXPECT_EQ(c.tiempos_entre_inters, (std::vector<int>{30, 60}));
                       EXPECT_EQ(c.categories, (Strings{"kids", "maze"}));
                       // An unknown kind is skipped, not a failure.
                       EXPECT_EQ(c.ordenNativos.at(0), (Strings{"Admob", "Nuestra"}));
                   }},
        AnswerCase{"PlacementBeyondTheTables",
                   MediationFixture::answer(MediationFixture::placement("Interstitial-1", "Interstitial", "\"Unity\"") +
                                            "," + MediationFixture::placement("Banner-2", "Banner", "\"Unity\"")),
                   false,
                   [](PubliController& c) {
                       // What came before the bad placement stays.
                       EXPECT_EQ(c.ordenInters.at(0), Strings{"Unity"});
                       // The two tables differ after a failure: the waterfall order was replaced
                       // as soon as it was read, but the placement itself still is the default
                       // one.
                       EXPECT_EQ(PubliController::ubicacionesInters.at(0).id, "PorDefecto-Interstitial-720x1080px-1");
                   }},
        AnswerCase{"PlacementWithoutNumber",
                   MediationFixture::answer(MediationFixture::placement("Banner", "Banner", "\"Unity\"")),
                   false,
                   {}},
        AnswerCase{"NotWrapped", kSpecAnswer.substr(1, kSpecAnswer.size() - 2), false, {}},
        AnswerCase{"MissingCategories",
                   "[{\"tiempo_entre_inter\": 45, \"tiempo_entre_inters\": [], \"ubicaciones\": []}]", false,
                   [](PubliController& c) { EXPECT_EQ(c.tiempoEntreInterstitials, 45); }},
        AnswerCase{"EmptyPlacements", MediationFixture::answer(""), false, {}},
        AnswerCase{"MissingWaterfall",
                   MediationFixture::answer("{\"id_ubicacion\": \"Banner-1\", \"nombre_ubicacion\": \"Banner\"}"),
                   false,
                   {}},
        AnswerCase{"BadResolution",
                   MediationFixture::answer(
                       "{\"id_ubicacion\": \"Banner-1\", \"resolucion_ubicacion\": \"wide\", \"orden_redes\": []}"),
                   false,
                   {}},
        AnswerCase{"Truncated", kSpecAnswer.substr(0, kSpecAnswer.size() / 2), false,
                   loggedAsUnparsed(web::LenientJson::kBadQuotes, "unclosed string")},
        AnswerCase{"NotJson", "<html>502 Bad Gateway</html>", false,
                   loggedAsUnparsed(web::LenientJson::kTooManyClosing, "unexpected '")},
        AnswerCase{"NestedAMillionDeep", "[" + std::string(1'000'000, '[') + "]", false,
                   loggedAsUnparsed(web::LenientJson::kTooManyClosing, "nested deeper than 256")},
        AnswerCase{"Unclosed", "[{\"a\": [1}]", false,
                   loggedAsUnparsed(web::LenientJson::kTooManyClosing, "the other kind of bracket")},
        AnswerCase{"WrongTypes",
                   "[{\"tiempo_entre_inter\": [1], \"tiempo_entre_inters\": 5, \"categories\": {}, "
                   "\"ubicaciones\": \"many\"}]",
                   false, [](PubliController& c) { EXPECT_EQ(c.tiempoEntreInterstitials, 0); }},
        AnswerCase{"NoAnswer", "", false, [](PubliController& c) { EXPECT_EQ(c.tiempoEntreInterstitials, 60); }}),
    [](const auto& param) { return param.param.name; });

// Anything but false, the text "false" in any letter case, and null counts as true. That includes
// 0, so the usual reading of numbers as truth values does not apply here.
TEST_F(MediationFixture, IgnorarTiemposIsReadLeniently) {
    const std::vector<std::pair<std::string, bool>> cases{{"0", true},      {"1", true},          {"\"yes\"", true},
                                                          {"false", false}, {"\"false\"", false}, {"\"FALSE\"", false},
                                                          {"null", false}};
    std::string placements;
    // The ids count from 1, so case i ends up in slot i of the table.
    for (std::size_t i = 0; i < cases.size(); ++i)
        placements += (i ? "," : "") + placement("Interstitial-" + std::to_string(i + 1), "Interstitial", "\"A\"",
                                                 ", \"ignorarTiempos\": " + cases[i].first);
    // The tables get their size from the default order, so the seven placements need seven entries
    // in it. With fewer slots the reading would stop at the first placement beyond them.
    start({"A"}, answer(placements), [](PubliController& c) { c.ordenPorDefectoInters.assign(7, "A"); });
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(PubliController::ubicacionesInters.at(i).ignorarTiempos, cases[i].second) << cases[i].first;
}

TEST_F(MediationFixture, StartsOnceWithTheDefaultsAndTheDeviceLocale) {
    // Both values are expected as two letters, the language in lower case: "ESP" gives "ES" and
    // "English" gives "en".
    android::JavaBridge::profile().country = "ESP";
    android::JavaBridge::profile().displayLanguage = "English";
    PubliController& first = start({"Admob"}, kSpecAnswer);
    EXPECT_EQ(PubliController::pais, "ES");
    EXPECT_EQ(PubliController::idioma, "en");
    EXPECT_TRUE(loggedPart("aaa: ES - en"));
    EXPECT_EQ(web::HttpClient::of(engine()).requested(),
              Strings{"http://mediation.test/get_app_cliente?id=0&version=1&user=admin"});

    // A later copy neither replaces the first nor starts anything.
    adLines();
    // The lines of the first controller have just been discarded, so the single line expected
    // below is all that the copy may log.
    engine().createObject("Copy").addComponent<PubliController>();
    frames(1);
    EXPECT_EQ(PubliController::publiController.get(), &first);
    EXPECT_EQ(web::HttpClient::of(engine()).requested().size(), 1u);
    EXPECT_EQ(adLines(), Strings{"aaa PubliController-110: Start()"});
}

// In the version a space becomes "+", and "&", "=" and "#" become %26, %3d and %23. Left as they
// were, "&user=root" would add a second user parameter and "#x" would cut off the rest of the
// query.
TEST_F(MediationFixture, TheConfigurationRequestEncodesEachValueOnItsOwn) {
    start({"Admob"}, kSpecAnswer, [](PubliController& c) { c.versionApp = "1.0 beta&user=root#x"; });
    EXPECT_EQ(web::HttpClient::of(engine()).requested(),
              Strings{"http://mediation.test/get_app_cliente?id=0&version=1.0+beta%26user%3droot%23x&user=admin"});
    EXPECT_TRUE(PubliController::manejadoresRedes.has_value());
}

// The host lacks its scheme, so nothing is sent at all. The controller must still end its reading
// the same way as after a failed request, with the log line and without networks.
TEST_F(MediationFixture, AHostThatIsNoAddressLeavesTheControllerOnItsDefaults) {
    ASSERT_EQ(engine().settings().loadText(R"({"mediation.host": "mediation.test/"})", "test").error(), "");
    start({"Admob"}, kSpecAnswer);
    EXPECT_TRUE(web::HttpClient::of(engine()).requested().empty());
    EXPECT_FALSE(PubliController::manejadoresRedes.has_value());
    EXPECT_TRUE(loggedPart("aaa PubliController: Error leyendo los datos de la app: no answer: "));
}

// An empty country and a failing Java call lead to the same "00". The exception must not skip the
// release of the Java references either, which the count of live handles shows.
TEST_F(MediationFixture, DeviceLocaleFallsBackToDoubleZero) {
    android::JavaBridge::profile().country = "";
    android::JavaBridge::failAt("getDisplayLanguage", "java.lang.RuntimeException: no locale");
    start({}, "");
    EXPECT_EQ(PubliController::pais, "00");
    EXPECT_EQ(PubliController::idioma, "00");
    EXPECT_TRUE(loggedPart("aaa: 1654782java.lang.RuntimeException: no locale"));
    EXPECT_EQ(android::JavaBridge::liveHandles(), 0);
}

// Waterfalls -----------------------------------------------------------------------------

TEST_F(MediationFixture, WaterfallEndsAtAKeyWithoutAdapter) {
    // Admob has an adapter but nothing to serve, so it passes the request on. Nuestra has no
    // adapter, and the walk ends there: Unity is not asked, although its adapter exists and only
    // recorded "inicializar".
    PubliController& c = start({"Admob", "Unity"},
                               answer(placement("Incentivado-1", "Incentivado", "\"Admob\", \"Nuestra\", \"Unity\"")));
    adLines();
    c.mostrarIncentivado(0);
    const auto lines = adLines();
    EXPECT_EQ(adapters[0]->calls.back(), "mostrarIncentivado 0");
    EXPECT_TRUE(saw(lines, "aaa: Lanzando Incentivado Admob"));
    EXPECT_TRUE(saw(lines, "aaa: No hay controlador para la red Nuestra"));
    EXPECT_EQ(adapters[1]->calls, Strings{"inicializar"});
}

// Every network that cannot serve hands over inside its own call.
TEST_F(MediationFixture, AMillionStepWaterfallIsWalkedToItsEnd) {
    // If each hand-over nested another call, a million steps would exhaust the stack, so the
    // controller has to walk in a loop.
    PubliController& c = start({"A", "B"}, kSpecAnswer);
    constexpr std::size_t kSteps = 1'000'000;
    c.ordenInters.at(0).assign(kSteps, "A");
    c.ordenInters.at(0).back() = "B";
    adLines();
    c.cargarSiguienteInter(0);
    EXPECT_EQ(adapters[0]->calls.size(), kSteps);  // "inicializar" and all but the last step
    EXPECT_EQ(adapters[1]->calls.back(), "mostrarInterstitial 0");
    // The index moves on once for each step and once more when the walk finds that nothing is
    // left.
    EXPECT_EQ(PubliController::indicesCascadaInter.at(0), static_cast<int>(kSteps) + 1);
    const auto lines = adLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (Strings{"aaa PubliController-142: Obteniendo el controlador para la red: B", "aaa: Lanzando Inter B",
                       "aaa: La cascada ha terminado sin poder cargar ningún inter"}));
}

TEST_F(MediationFixture, WaterfallLogsItsEndAndPlacementsThatDoNotExist) {
    // The adapter keys differ in letter case from those in the answer, which has Nuestra first.
    // Neither adapter serves, so the walk visits both and then logs its end.
    PubliController& c = start({"admob", "NUESTRA"}, kSpecAnswer);
    adLines();
    c.cargarInter(0);
    auto lines = adLines();
    // Keys are matched in any letter case; the log names the adapter's own key.
    EXPECT_TRUE(saw(lines, "aaa: Lanzando Inter NUESTRA"));
    EXPECT_TRUE(saw(lines, "aaa: Lanzando Inter admob"));
    EXPECT_TRUE(saw(lines, "aaa: La cascada ha terminado sin poder cargar ningún inter"));
    // Slots above the table and below zero are refused with a log line before any lookup, so a
    // wrong index from a scene does no harm beyond the missing ad.
    c.cargarSiguienteInter(3);
    c.mostrarIncentivado(-1);
    c.cargarBanner(1);
    lines = adLines();
    EXPECT_TRUE(saw(lines, "aaa: El inter 3 que estás intentando cargar no existe."));
    EXPECT_TRUE(saw(lines, "aaa: El incentivado -1 que estás intentando cargar no existe."));
    EXPECT_TRUE(saw(lines, "aaa: El banner 1 que estás intentando cargar no existe."));
}

// With no answer the networks were never initialised, and every key is unknown to the waterfall.
TEST_F(MediationFixture, BeforeTheAdaptersExistEveryWaterfallEndsAtItsFirstStep) {
    PubliController& c = start({"Admob"}, "");
    adLines();
    c.cargarInter(0);
    const auto lines = adLines();
    EXPECT_TRUE(saw(lines, "No hay controlador para la red Admob"));
    EXPECT_TRUE(loggedPart("aaa PubliController-153: Error obteniendo el controlador para la red: "));
    c.cargarIncentivado();
    EXPECT_TRUE(
        loggedPart("aaa PubliController-91: Error en Controladores Redes, no se puede cargar el Incentivado. "));
    // The default of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(engine().prefs().getInt(PrefKeys::kIncentivadoCargado, -1), 0);
}

// The current scene is not in the list, and the refusal is logged like a missing adapter. The
// adapter's calls show that it was not asked.
TEST_F(MediationFixture, BannerWaterfallNeedsASceneWithBanners) {
    PubliController& c = start({"Admob"}, kSpecAnswer, [](PubliController& p) { p.escenasConBanners = "Splash"; });
    adLines();
    c.cargarBanner(0);
    EXPECT_TRUE(saw(adLines(), "aaa: No hay controlador para la red Admob"));
    EXPECT_EQ(adapters[0]->calls, Strings{"inicializar"});
}

TEST_F(MediationFixture, AFailingAdapterIsSkippedAtInitialisation) {
    // The hook runs once the adapters exist but before the controller starts, so the failure hits
    // inicializar itself. It is logged with its reason, and the loop goes on to Nuestra.
    start({"Admob", "Nuestra"}, kSpecAnswer, [this](PubliController&) { adapters[0]->failsToStart = true; });
    EXPECT_TRUE(
        loggedPart("aaa PubliController-110: Error en Controladores Redes, no se puede cargar el TaControladorRed. "
                   "no network"));
    EXPECT_EQ(adapters[1]->calls, Strings{"inicializar"});
}

// Pacing --------------------------------------------------------------------------------

struct PacingCase {
    // gap applies once list is used up, or from the beginning when list is empty.
    std::string name;
    int gap;
    std::vector<int> list;
    std::vector<std::pair<int, bool>> requests;  // seconds after the start, let through
};

class Pacing : public MediationFixture, public ::testing::WithParamInterface<PacingCase> {};

// There is no configuration answer and hence no network, so a request that gets past the pacing
// fails at its first key. That log line is the sign that it was let through.
TEST_P(Pacing, PacedRequestsPassAfterTheirGap) {
    const PacingCase& p = GetParam();
    PubliController& c = start({"A"}, "", [](PubliController& s) { s.ordenPorDefectoInters = {"A"}; });
    c.tiempoEntreInterstitials = p.gap;
    c.tiempos_entre_inters = p.list;
    // Larger than 2147483647, the greatest signed 32-bit number, so a time kept in such a type
    // would fail here.
    const double t0 = 2'200'000'000.0;  // after 2038
    for (const auto& [at, passes] : p.requests) {
        engine().clock().set(t0 + at);
        adLines();
        c.cargarInter(0);
        EXPECT_EQ(saw(adLines(), "No hay controlador para la red A"), passes) << "at " << at;
    }
}

// A request passes only when more than the gap has gone by: with 60, second 60 is dropped and 61
// passes. In ListThenGap the first request uses up the entry 30, so 60 applies next and the
// request at 60 is dropped. The one at 61 uses up the list, and the gap of 120 then holds back 181
// but not 182.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Pacing,
    ::testing::Values(
        PacingCase{"SingleGap", 60, {}, {{0, true}, {30, false}, {61, true}}},
        PacingCase{"ExactGapIsDropped", 60, {}, {{0, true}, {60, false}, {61, true}}},
        PacingCase{"ListThenGap", 120, {30, 60}, {{0, true}, {60, false}, {61, true}, {181, false}, {182, true}}}),
    [](const auto& param) { return param.param.name; });

// Request 1 comes ten seconds after request 0 and passes only because its placement ignores the
// times. The last time stays at 1000, so such an ad does not delay the paced ones. ClickMoreApps
// leaves it alone too, even for a placement that is paced.
TEST_F(MediationFixture, PlacementsThatIgnoreTimesAndMoreAppsDoNotMoveTheClock) {
    PubliController& c = start({"A"}, "", [](PubliController& p) { p.ordenPorDefectoInters = {"A", "A"}; });
    PubliController::ubicacionesInters.at(1).ignorarTiempos = true;
    engine().clock().set(1000);
    c.cargarInter(0);
    EXPECT_EQ(PubliController::tiempo_ultimo_inter, 1000);
    engine().clock().set(1010);
    adLines();
    c.cargarInter(1);
    EXPECT_TRUE(saw(adLines(), "No hay controlador para la red A"));
    EXPECT_EQ(PubliController::tiempo_ultimo_inter, 1000);

    PubliController::ubicacionesInters.at(1).ignorarTiempos = false;
    engine().clock().set(1070);
    c.ClickMoreApps(1);
    EXPECT_TRUE(saw(adLines(), "No hay controlador para la red A"));
    EXPECT_EQ(PubliController::tiempo_ultimo_inter, 1000);
}

// The gentler pacing the shipped content turns on, one build setting per rule: interstitials
// only after a level end, a whole gap after the run starts and after a rewarded video.
TEST_F(MediationFixture, FairPacingKeepsInterstitialsToLevelEndsAWholeGapApart) {
    // The settings are loaded before the controller starts, since one of them makes the launch
    // itself the beginning of the first gap.
    ASSERT_EQ(engine()
                  .settings()
                  .loadText(R"({"mediation.host": "http://mediation.test/",
        "ads.interstitialsOnlyAtLevelEnds": true, "ads.rewardedCountsAsInterstitial": true,
        "ads.pacingStartsAtLaunch": true})",
                            "test")
                  .error(),
              "");
    writeFile("scenes/Game.json", R"({"objects": []})");
    // The launch counts as second 1000, from which the times below are measured.
    engine().clock().set(1000);
    PubliController& c =
        start({"A"}, answer(placement("I-1", "Interstitial", "\"A\"") + "," + placement("R-1", "Incentivado", "\"A\"")),
              [](PubliController& p) { p.escenasSinInters = ""; });
    c.tiempoEntreInterstitials = 60;
    c.tiempos_entre_inters.clear();
    const auto shown = [&] {
        return std::count(adapters[0]->calls.begin(), adapters[0]->calls.end(), "mostrarInterstitial 0");
    };
    // levelEnded() comes before the load, because it is the scene load that asks for the
    // interstitial and looks at whether a level has just ended.
    const auto load = [&](int at, bool levelEnd) {
        engine().clock().set(at);
        if (levelEnd) c.levelEnded();
        ASSERT_TRUE(engine().loadSceneNow("Game"));
    };
    // The launch was 30 seconds ago, too recent. The level end is used up all the same: the load
    // at 1061 is past the gap but shows nothing, as no new level end came before it.
    load(1030, true);
    EXPECT_EQ(shown(), 0) << "within a gap of the start";
    load(1061, false);
    EXPECT_EQ(shown(), 0) << "no level end";
    load(1062, true);
    EXPECT_EQ(shown(), 1);
    load(1063, false);
    EXPECT_EQ(shown(), 1) << "a level end counts for the next load only";
    // The last interstitial was at 1062, so by itself it would permit one at 1140. The rewarded
    // video at 1100 restarts the gap: 1140 is only 40 seconds later, while 1161 is 61.
    engine().clock().set(1100);
    c.mostrarIncentivado(0);
    load(1140, true);
    EXPECT_EQ(shown(), 1) << "within a gap of the rewarded video";
    load(1161, true);
    EXPECT_EQ(shown(), 2);
}

// Scene rules and rewarded bookkeeping ---------------------------------------------------

TEST_F(MediationFixture, SceneLoadsHideBannersAndApplyTheSceneLists) {
    writeFile("scenes/Menu.json", R"({"objects": []})");
    PubliController& c = start({"A"}, kSpecAnswer, [](PubliController& p) {
        p.escenasConBanners = "Menu";
        p.escenasSinInters = "Menu";
        p.ordenPorDefectoBanners = {"A"};
    });
    // A serving adapter keeps the banner request, so its recorded calls are not followed by a walk
    // down the waterfall.
    adapters[0]->serves = true;
    adLines();
    ASSERT_TRUE(engine().loadSceneNow("Menu"));
    const auto lines = adLines();
    EXPECT_EQ(adapters[0]->calls, (Strings{"inicializar", "ocultarBanner", "mostrarBanner 0"}));
    EXPECT_FALSE(saw(lines, "aaa11: Cargando Inter 0"));
    (void)c;
}

TEST_F(MediationFixture, RewardedAnnouncementsAreCountedAndReannounced) {
    writeFile("scenes/Menu.json", R"({"objects": []})");
    start({"A", "B", "C"}, kSpecAnswer);
    engine::GameObject& o = engine().createObject("Bookkeeping");
    ControladorIncentivado& counter = o.addComponent<ControladorIncentivado>();
    // The counter gets a frame to start before the first announcement, so that it hears all of
    // them.
    frames(1);
    for (TestAdapter* a : adapters) a->serves = true;
    // Each of the three adapters announces one loaded video, which gives 3. The two scene loads
    // add one announcement each, which gives 5. Reloading starts the count afresh, so it ends at 3
    // again and not at 8.
    ControladorIncentivado::recargarIncentivados();
    EXPECT_EQ(counter.getIncentivadosCargados(), 3);
    ASSERT_TRUE(engine().loadSceneNow("Menu"));
    ASSERT_TRUE(engine().loadSceneNow("Menu"));
    EXPECT_EQ(counter.getIncentivadosCargados(), 5);
    ControladorIncentivado::recargarIncentivados();
    EXPECT_EQ(counter.getIncentivadosCargados(), 3);
    EXPECT_TRUE(loggedPart("aaab: Recargando Incentivados"));
}

TEST_F(MediationFixture, ALaterRewardedCounterStandsDown) {
    start({"A"}, kSpecAnswer);
    ControladorIncentivado& first = engine().createObject("Bookkeeping").addComponent<ControladorIncentivado>();
    // The first counter starts in this frame, before the second exists, so which one holds
    // _Instance does not depend on the order within a frame.
    frames(1);
    ControladorIncentivado& later = engine().createObject("Again").addComponent<ControladorIncentivado>();
    frames(1);
    EXPECT_EQ(ControladorIncentivado::_Instance.get(), &first);
    adapters[0]->serves = true;
    ControladorIncentivado::recargarIncentivados();
    // The single announcement is counted by the first counter alone; the later one must not take
    // over or count along.
    EXPECT_EQ(first.getIncentivadosCargados(), 1);
    EXPECT_EQ(later.getIncentivadosCargados(), 0);
}

}  // namespace
