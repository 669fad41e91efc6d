/*
 * Checks how TaAnaliticaController reads the device's identity through a simulated Java bridge and
 * how it starts the analytics SDK in a sandbox. The controller, the bridge and the sandbox keep
 * their state in static members, so the fixture wipes all three before and after each of its
 * tests. A test first scripts the device profile, the settings or a failure, then creates the
 * component, which gathers the identity and asks the SDK to start. The SDK's clock is stepped by
 * hand, so what happens before and after its initialisation can be told apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent/TaAnaliticaController.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/sdk/AppEvents.h"
#include "platform/sdk/Sandbox.h"
#include "tests/support/EngineFixture.h"

namespace {

using Strings = std::vector<std::string>;

class TaAnaliticaControllerTest : public EngineFixture {
protected:
    TaAnaliticaControllerTest() { fresh(); }
    // The engine goes first, so that whatever its objects still do while being destroyed cannot
    // touch the class state once it has been reset for the next test.
    ~TaAnaliticaControllerTest() override {
        engine_.reset();
        fresh();
    }
    static void fresh() {
        sdk::Sandbox::reset();
        TaAnaliticaController::resetClassState();
        android::JavaBridge::reset();
    }

    // Adding the component already runs the gathering and the SDK start, so the profile, the
    // settings and any failure must be in place before this call.
    TaAnaliticaController& create(const std::string& name = "Analytics") {
        return engine().createObject(name).addComponent<TaAnaliticaController>();
    }
    // A frame of the SDK's clock: its initialisation ends there.
    static void sdkFrame() { sdk::Sandbox::advance(1.0 / 60.0); }
    // Reading also empties the record: after {"init"} has been read, the next call returns only
    // what came later, such as {"activateApp"}.
    static Strings sdkCalls() {
        Strings out;
        for (const auto& c : sdk::AppEvents::takeCalls()) out.push_back(c.text());
        return out;
    }
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& line : engine().log().captured()) n += line.text == text ? 1 : 0;
        return n;
    }
};

TEST_F(TaAnaliticaControllerTest, ClassFieldsBeforeStartUp) {
    // These defaults double as the marks for "not read yet": the failure cases below expect "00"
    // wherever the gathering stopped before the locale value was stored.
    EXPECT_EQ(TaAnaliticaController::pais, "00");
    EXPECT_EQ(TaAnaliticaController::idioma, "00");
    EXPECT_EQ(TaAnaliticaController::IDApp, 0);
    EXPECT_EQ(TaAnaliticaController::Version, "1");
    EXPECT_EQ(TaAnaliticaController::plataforma, "-");
    EXPECT_FALSE(TaAnaliticaController::inicializada);
}

TEST_F(TaAnaliticaControllerTest, FirstActivationGathersTheIdentity) {
    ASSERT_EQ(engine().settings().loadText(R"({"app.number": 42, "app.version": "2.1"})", "test").error(), "");
    android::DeviceProfile& p = android::JavaBridge::profile();
    p.country = "ES";
    p.language = "es";
    p.androidId = "9774d56d682e549c";
    // The leading blank and the double blank are deliberate: all blanks have to go, not just
    // single ones between words, so " Ghost  Maze Kids" becomes "GhostMazeKids".
    p.productName = " Ghost  Maze Kids";

    create();

    EXPECT_EQ(TaAnaliticaController::IDApp, 42);
    EXPECT_EQ(TaAnaliticaController::Version, "2.1");
    EXPECT_EQ(TaAnaliticaController::id_telefono, "9774d56d682e549c");
    EXPECT_EQ(TaAnaliticaController::app_name, "GhostMazeKids");
    EXPECT_EQ(TaAnaliticaController::plataforma, "Android");
    EXPECT_EQ(TaAnaliticaController::pais, "ES");
    EXPECT_EQ(TaAnaliticaController::idioma, "es");
    EXPECT_TRUE(TaAnaliticaController::inicializada);
    EXPECT_EQ(count("aaa TaAnalyticaController-65: ID Teléfono->9774d56d682e549c"), 1);
    // Handles obtained from the bridge must be released by the time the gathering ends; the
    // failure cases check the same for a gathering that is cut short.
    EXPECT_EQ(android::JavaBridge::liveHandles(), 0);

    // Done once per process: a later component reads nothing more.
    const auto callsBefore = android::JavaBridge::calls().size();
    create("Copy");
    EXPECT_EQ(android::JavaBridge::calls().size(), callsBefore);
}

TEST_F(TaAnaliticaControllerTest, LocaleWithoutCountryGivesAnEmptyCountry) {
    // An empty country is a value that was read, so it replaces the default "00" and the gathering
    // counts as complete. The consent popup treats the two differently: it asks on "" but not on
    // "00".
    android::JavaBridge::profile().country = "";
    create();
    EXPECT_EQ(TaAnaliticaController::pais, "");
    EXPECT_TRUE(TaAnaliticaController::inicializada);
}

// One bridge call to break and the fields expected afterwards. Together the cases fix the order of
// the gathering: the device id is stored before the locale is read, and the country before the
// language, so a failure keeps what earlier steps have stored.
struct BridgeFailure {
    std::string call;
    std::string id_telefono;  // what the fields hold once the call has failed
    std::string pais;
    std::string idioma;
};

class BridgeFailures : public TaAnaliticaControllerTest, public ::testing::WithParamInterface<BridgeFailure> {};

TEST_P(BridgeFailures, EndTheGatheringAndTheNextActivationTriesAgain) {
    const BridgeFailure& f = GetParam();
    android::JavaBridge::profile().country = "FR";
    android::JavaBridge::profile().language = "fr";
    android::JavaBridge::profile().androidId = "abc";
    // The message has to reach the log, which shows that the failure was caught and reported
    // instead of escaping from the activation.
    android::JavaBridge::failAt(f.call, "java.lang.RuntimeException: " + f.call);

    TaAnaliticaController& c = create();

    EXPECT_FALSE(TaAnaliticaController::inicializada);
    EXPECT_EQ(TaAnaliticaController::id_telefono, f.id_telefono);
    EXPECT_EQ(TaAnaliticaController::pais, f.pais);
    EXPECT_EQ(TaAnaliticaController::idioma, f.idioma);
    EXPECT_EQ(android::JavaBridge::liveHandles(), 0);
    EXPECT_TRUE(logged("java.lang.RuntimeException: " + f.call));

    // An empty message lifts the failure, so the second attempt can run through.
    android::JavaBridge::failAt(f.call, "");
    // Switching the object off and on activates the same component again. Because inicializada is
    // still false, the gathering starts over and fills in the fields that were missing.
    c.gameObject().setActive(false);
    c.gameObject().setActive(true);
    EXPECT_TRUE(TaAnaliticaController::inicializada);
    EXPECT_EQ(TaAnaliticaController::id_telefono, "abc");
    EXPECT_EQ(TaAnaliticaController::pais, "FR");
    EXPECT_EQ(TaAnaliticaController::idioma, "fr");
    EXPECT_EQ(android::JavaBridge::liveHandles(), 0);
}

// With getLanguage broken, "abc" and "FR" are already stored and only the language stays "00";
// with getDefault broken, only the id is there. The last argument names each case after its call,
// so the calls must be distinct and valid as test names.
INSTANTIATE_TEST_SUITE_P(Calls, BridgeFailures,
                         ::testing::Values(BridgeFailure{"currentActivity", "", "00", "00"},
                                           BridgeFailure{"getContentResolver", "", "00", "00"},
                                           BridgeFailure{"getString", "", "00", "00"},
                                           BridgeFailure{"getDefault", "abc", "00", "00"},
                                           BridgeFailure{"getCountry", "abc", "00", "00"},
                                           BridgeFailure{"getLanguage", "abc", "FR", "00"}),
                         [](const auto& param) { return param.param.call; });

// SDK start ---------------------------------------------------------------------------------

TEST_F(TaAnaliticaControllerTest, SdkStartsAndTheAppIsActivatedWhenItsInitialisationEnds) {
    create();
    // Creation only requests the start; "activateApp" may not appear until a frame of the SDK's
    // clock has passed.
    EXPECT_EQ(sdkCalls(), Strings{"init"});
    sdkFrame();
    EXPECT_TRUE(sdk::AppEvents::IsInitialized());
    EXPECT_EQ(sdkCalls(), Strings{"activateApp"});

    // Once the SDK is up, a later component only activates the app.
    create("Copy");
    EXPECT_EQ(sdkCalls(), Strings{"activateApp"});
    EXPECT_FALSE(logged("Failed to Initialize the Facebook SDK"));
}

TEST_F(TaAnaliticaControllerTest, SdkThatFailsToStartIsLoggedAndTheAppNotActivated) {
    // The failure is set before the component exists, because creating it is what requests the
    // initialisation.
    ASSERT_EQ(sdk::Sandbox::steer("appevents", "init", "fail", "").error(), "");
    create();
    sdkFrame();
    EXPECT_FALSE(sdk::AppEvents::IsInitialized());
    EXPECT_EQ(sdkCalls(), Strings{"init"});
    EXPECT_EQ(count("Failed to Initialize the Facebook SDK"), 1);
    // Identity does not depend on the SDK.
    EXPECT_TRUE(TaAnaliticaController::inicializada);
}

TEST_F(TaAnaliticaControllerTest, SdkScreensStopGameTimeEvenAfterTheComponentIsGone) {
    TaAnaliticaController& c = create();
    sdkFrame();
    engine().destroy(c.gameObject());
    frames(1);
    ASSERT_EQ(sdk::Sandbox::steer("appevents", "screen", "cover", "").error(), "");
    // The handler for the SDK's screens must not depend on the component that registered it: with
    // its object destroyed, covering the game still stops time and uncovering it sets the scale
    // back to 1.
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    ASSERT_EQ(sdk::Sandbox::steer("appevents", "screen", "uncover", "").error(), "");
    EXPECT_EQ(engine().time().timeScale, 1.0f);
}

TEST_F(TaAnaliticaControllerTest, SdkCallbacksAfterTheEngineIsGoneDoNothing) {
    ASSERT_EQ(sdk::Sandbox::steer("appevents", "init", "fail", "").error(), "");
    create();
    // The initialisation is still pending here, so the next SDK frame delivers its failure when
    // there is no engine left to log to. The covering screen then likewise finds no game time to
    // stop.
    engine_.reset();
    sdkFrame();
    EXPECT_EQ(sdkCalls(), Strings{"init"});
    EXPECT_EQ(sdk::Sandbox::steer("appevents", "screen", "cover", "").error(), "");
}

// System language code ------------------------------------------------------------------------

TEST(Get2LetterISOCode, EveryLanguageOfTheTableAndEnglishForTheRest) {
    using L = engine::SystemLanguage;
    // The codes are pinned as the function returns them, including older forms such as IW for
    // Hebrew and IN for Indonesian. Chinese has its own code, while its simplified and traditional
    // variants fall back to EN. Unknown is taken as the last enumerator counted from zero, so a
    // language added before it fails the size check until it gets a row here.
    const std::vector<std::pair<L, std::string>> table{
        {L::Afrikaans, "AF"},
        {L::Arabic, "AR"},
        {L::Basque, "EU"},
        {L::Belarusian, "BY"},
        {L::Bulgarian, "BG"},
        {L::Catalan, "CA"},
        {L::Chinese, "ZH"},
        {L::Czech, "CS"},
        {L::Danish, "DA"},
        {L::Dutch, "NL"},
        {L::English, "EN"},
        {L::Estonian, "ET"},
        {L::Faroese, "FO"},
        {L::Finnish, "FI"},
        {L::French, "FR"},
        {L::German, "DE"},
        {L::Greek, "EL"},
        {L::Hebrew, "IW"},
        {L::Hungarian, "HU"},
        {L::Icelandic, "IS"},
        {L::Indonesian, "IN"},
        {L::Italian, "IT"},
        {L::Japanese, "JA"},
        {L::Korean, "KO"},
        {L::Latvian, "LV"},
        {L::Lithuanian, "LT"},
        {L::Norwegian, "NO"},
        {L::Polish, "PL"},
        {L::Portuguese, "PT"},
        {L::Romanian, "RO"},
        {L::Russian, "RU"},
        {L::SerboCroatian, "SH"},
        {L::Slovak, "SK"},
        {L::Slovenian, "SL"},
        {L::Spanish, "ES"},
        {L::Swedish, "SV"},
        {L::Thai, "TH"},
        {L::Turkish, "TR"},
        {L::Ukrainian, "UK"},
        {L::Vietnamese, "VI"},
        {L::ChineseSimplified, "EN"},
        {L::ChineseTraditional, "EN"},
        {L::Hindi, "EN"},
        {L::Unknown, "EN"},
    };
    // The table names every language of the platform's list.
    ASSERT_EQ(table.size(), static_cast<std::size_t>(L::Unknown) + 1);
    for (const auto& [language, code] : table)
        EXPECT_EQ(TaAnaliticaController::Get2LetterISOCodeFromSystemLanguage(language), code)
            << engine::languageName(language);
}

}  // namespace
