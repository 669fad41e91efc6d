/*
 * Follows the consent popup from the set-up of the ad networks to the player's choice and its
 * later reopening. build() creates the popup, its link rows and the networks; configure() then
 * sets country and device language and has the mediation controller initialise its networks, which
 * also prepares the popup. That order matters, because the set-up reads what build() and
 * configure() have put in place. Results are read from the panel, the labels, the log and the
 * stored preference, where 1 means accepted and 2 rejected. The popup and the analytics controller
 * keep class-wide state, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent/TaAnaliticaController.h"
#include "consent/TaGDPRPopup.h"
#include "frontend/SplashManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"
#include "tests/support/NuestraFixture.h"
#include "tests/support/TestAdapter.h"

namespace {

// The English question is put in by build() and the Spanish one by the popup's own code, so
// finding the English text shows that the labels were left alone.
constexpr const char* kQuestionEn = "Keep seeing ads that suit you?";
constexpr const char* kQuestionEs = "¿Continuar viendo anuncios relevantes para ti?";

struct Network {
    const char* key;
    const char* name;
    const char* link;
};
// The links cover four ways of writing an address: a full one over http, a path without a leading
// slash, a full https one on another host, and a path with a leading slash. The order counts,
// because build() takes the first networks of the list and the test of the opened pages expects
// its addresses in the same order.
const Network kNetworks[] = {
    {"Admob", "Google Admob", "http://pages.test/qorv/htmls/admob_gdpr.html"},
    {"Unity", "Unity Ads", "qorv/htmls/unity_gdpr.html"},
    {"Other", "Other Ads", "https://other.test/privacy.html"},
    {"Fourth", "Fourth Ads", "/qorv/htmls/fourth.html"},
};

// The popup as the scene gives it (English texts, hidden panel, `rows` hidden link rows),
// the mediation controller with `adapters` networks in its list, and the in-house network
// whose page frame shows the policies. The set-up runs as the configuration's would.
class TaGDPRPopupTest : public NuestraFixture {
protected:
    TaGDPRPopupTest() {
        TaGDPRPopup::resetClassState();
        TaAnaliticaController::resetClassState();
        // The preferences live in a file in the test's directory, so that a second store can open
        // the same file and show what was really saved.
        engine().prefs().open(dir_ / "prefs.json");
    }
    ~TaGDPRPopupTest() override {
        TaGDPRPopup::resetClassState();
        TaAnaliticaController::resetClassState();
    }

    // The number of networks may not exceed the four entries of kNetworks, while the rows are
    // free, so a test can have fewer rows than networks. A second call adds to the controller's
    // list and does not replace it; a test that builds again clears the list or counts on the
    // earlier networks.
    void build(int rows, int adapters) {
        auto& root = engine().createObject("TaGDPRPopup");
        popup = &root.addComponent<TaGDPRPopup>();
        panel = &engine().createObject("Panel", &root);
        // The panel starts hidden, so a visible panel later can only come from the popup's code.
        panel->setActive(false);
        popup->texto_general = &label(*panel, "General", "We take your privacy seriously.");
        popup->pregunta = &label(*panel, "Question", kQuestionEn);
        popup->aceptar = &button(*panel, "Accept");
        label(*popup->aceptar, "Label", "Accept");
        popup->rechazar = &button(*panel, "Reject");
        label(*popup->rechazar, "Label", "Reject");
        popup->contenedorLinks = &engine().createObject("Links", panel);
        for (int k = 0; k < rows; ++k) {
            auto& row = button(*popup->contenedorLinks, "Row" + std::to_string(k));
            label(row, "Label", "");
            // Rows start hidden and without text for the same reason: a visible row was filled by
            // the set-up.
            row.setActive(false);
        }
        for (int k = 0; k < adapters; ++k) {
            auto& object = engine().createObject(kNetworks[k].key);
            auto& adapter = object.addComponent<TestAdapter>();
            adapter.setKey(kNetworks[k].key);
            adapter.nombrePublico = kNetworks[k].name;
            adapter.linkPoliticas = kNetworks[k].link;
            controller->controladoresRedes.emplace_back(&object);
        }
        frames(1);
    }
    engine::GameObject& label(engine::GameObject& parent, const std::string& name, const std::string& text) {
        auto& o = engine().createObject(name, &parent);
        o.addComponent<engine::Text>().text = text;
        return o;
    }
    // The country goes straight into the class field, which spares these tests the Java bridge.
    // Both values must be set before the last line, since the set-up reads them there.
    void configure(const std::string& country, engine::SystemLanguage language) {
        TaAnaliticaController::pais = country;
        engine().device().systemLanguage = language;
        controller->inicializarControladoresRedes();
    }

    // The search has to include inactive objects, because labels are also read while the panel is
    // hidden.
    std::string text(const engine::Ref<engine::GameObject>& o) const {
        return o->getComponentInChildren<engine::Text>(true)->text;
    }
    engine::GameObject& row(int k) const { return *popup->contenedorLinks->children().at(k); }
    // A hidden row is reported as "(hidden)" instead of being left out, so the position of each
    // row is compared as well as its text.
    std::vector<std::string> rowLabels() const {
        std::vector<std::string> out;
        for (const auto& r : popup->contenedorLinks->children())
            out.push_back(r->activeSelf() ? text(r.get()) : "(hidden)");
        return out;
    }
    // Keeps only lines with one of three markers, so that other output does not disturb the exact
    // comparison. A popup line without any of these markers would go unnoticed here.
    std::vector<std::string> popupLog() const {
        std::vector<std::string> out;
        for (const auto& line : engine().log().captured())
            if (line.text.find("GDPR") != std::string::npos || line.text.find("YOQUESE") != std::string::npos ||
                line.text.find("Nombrepublico") != std::string::npos)
                out.push_back(line.text);
        return out;
    }
    int warnings(const std::string& part) const {
        int n = 0;
        for (const auto& line : engine().log().captured())
            n += line.level == engine::LogLevel::Warning && line.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    TaGDPRPopup* popup = nullptr;
    engine::GameObject* panel = nullptr;
};

// The two expectations are independent: whether the panel shows follows from the country, and the
// language of its labels from the device.
struct CountryCase {
    const char* country;
    engine::SystemLanguage language;
    bool shown;
    bool spanish;
};

// googletest finds this function by argument-dependent lookup and uses it to print the parameter;
// without it a failing case would be shown as raw bytes.
void PrintTo(const CountryCase& c, std::ostream* os) { *os << '"' << c.country << '"'; }

class PopupByCountry : public TaGDPRPopupTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(PopupByCountry, AsksUndecidedUsersInTheListAndSpeaksSpanishOnASpanishDevice) {
    const CountryCase& c = GetParam();
    build(3, 2);
    configure(c.country, c.language);
    EXPECT_EQ(panel->activeSelf(), c.shown);
    EXPECT_EQ(text(popup->pregunta), c.spanish ? kQuestionEs : kQuestionEn);
    EXPECT_EQ(text(popup->aceptar), c.spanish ? "Aceptar" : "Accept");
    EXPECT_EQ(text(popup->rechazar), c.spanish ? "Rechazar" : "Reject");
    if (c.spanish) {
        const std::string general = text(popup->texto_general);
        EXPECT_EQ(general.find("Nos tomamos muy en serio"), 0u);
        EXPECT_NE(general.find("quieras. \n Recopilamos"), std::string::npos);
        // The last match must begin exactly where the ending would start if the text closes with
        // it. Both sides count bytes, so the accented letter, which takes more than one byte, does
        // not upset the sum.
        EXPECT_EQ(general.rfind("tu información."), general.size() - std::string("tu información.").size());
    }
    // Nothing is decided for the user.
    EXPECT_FALSE(engine().prefs().hasKey(PrefKeys::kGdprAceptado));
}

// Lower-case "es" is still asked, so the comparison does not depend on case. "MX" on a Spanish
// device is not asked, yet its hidden labels are translated, which shows that translation does not
// wait for the panel to be shown.
INSTANTIATE_TEST_SUITE_P(Countries, PopupByCountry,
                         ::testing::Values(CountryCase{"ES", engine::SystemLanguage::Spanish, true, true},
                                           CountryCase{"es", engine::SystemLanguage::English, true, false},
                                           CountryCase{"MX", engine::SystemLanguage::Spanish, false, true},
                                           // The device reports ISO codes; the list's EL, UK and IO stay as written.
                                           CountryCase{"GR", engine::SystemLanguage::Greek, true, false},
                                           CountryCase{"IE", engine::SystemLanguage::English, true, false},
                                           CountryCase{"GB", engine::SystemLanguage::English, true, false},
                                           CountryCase{"IO", engine::SystemLanguage::English, true, false},
                                           CountryCase{"US", engine::SystemLanguage::Spanish, false, true},
                                           // The country of a locale that could not be read.
                                           CountryCase{"00", engine::SystemLanguage::English, false, false},
                                           // A locale without a country occurs in any text.
                                           CountryCase{"", engine::SystemLanguage::English, true, false}));

// The rows are filled first, here for networks 0 and 1, then the stored choice is looked up,
// giving 0 as none exists, and only then does the country decide. This order is why a stored
// choice still leaves the player with working links.
TEST_F(TaGDPRPopupTest, TheSetUpWritesItsLinesInOrder) {
    build(3, 2);
    configure("ES", engine::SystemLanguage::Spanish);
    EXPECT_EQ(popupLog(),
              (std::vector<std::string>{"aaa: TaGDPRPopup:23: inicializarPopup()", "YOQUESE: if", "YOQUESE: 0",
                                        "Nombrepublico: Google Admob + Ads Policy", "YOQUESE: 1",
                                        "Nombrepublico: Unity Ads + Ads Policy", "YOQUESE: Aceptado 0",
                                        "YOQUESE: POPUP", "aaa: TaGDPRPopup:39: inicializarPopup() país->ES",
                                        "YOQUESE PAIS: ES", "YOQUESE: EU", "YOQUESE: ESPANA"}));
}

TEST_F(TaGDPRPopupTest, TheChoiceIsSavedAtOnceAndALaterOneReplacesIt) {
    build(3, 2);
    configure("FR", engine::SystemLanguage::French);
    ASSERT_TRUE(panel->activeSelf());
    popup->clickRechazar();
    EXPECT_FALSE(panel->activeSelf());
    // Nothing may be left unsaved after the click, so the choice survives even if the game is
    // closed straight away.
    EXPECT_FALSE(engine().prefs().dirty());
    engine::Log log;
    // A separate store with its own log reads the file from disk; asking the engine's store would
    // only show the value held in memory.
    engine::PreferenceStore saved(log);
    saved.open(dir_ / "prefs.json");
    EXPECT_EQ(saved.getInt(PrefKeys::kGdprAceptado), 2);

    popup->mostrarPopupGDPR();
    popup->clickAceptar();
    EXPECT_FALSE(panel->activeSelf());
    // Opening the file again replaces the 2 read earlier, so the 1 below must come from the second
    // click.
    saved.open(dir_ / "prefs.json");
    EXPECT_EQ(saved.getInt(PrefKeys::kGdprAceptado), 1);
}

TEST_F(TaGDPRPopupTest, AStoredChoiceIsNotAskedAgainButTheLinksAreBuilt) {
    for (const int stored : {1, 2}) {
        SCOPED_TRACE(stored);
        engine().prefs().setInt(PrefKeys::kGdprAceptado, stored);
        build(3, 2);
        configure("ES", engine::SystemLanguage::Spanish);
        EXPECT_FALSE(panel->activeSelf());
        // The rows a person reads speak the device's language; the logged names stay.
        EXPECT_EQ(rowLabels(), (std::vector<std::string>{"Política de anuncios de Google Admob",
                                                         "Política de anuncios de Unity Ads", "(hidden)"}));
        EXPECT_TRUE(EngineFixture::logged("Nombrepublico: Google Admob + Ads Policy"));
        // The question stays English on a Spanish device because a stored choice ends the set-up
        // before the panel's texts are translated, although the link rows above already are.
        EXPECT_EQ(text(popup->pregunta), kQuestionEn);
        EXPECT_EQ(engine().prefs().getInt(PrefKeys::kGdprAceptado), stored);
        engine().destroy(popup->gameObject());
        frames(1);
        // Without this the second round would start with the two networks of the first still
        // listed, and the row labels would no longer match.
        controller->controladoresRedes.clear();
    }
}

TEST_F(TaGDPRPopupTest, OneLinkRowPerNetworkAndNetworksBeyondTheRowsGetAWarningOnly) {
    const struct {
        int adapters;
        std::vector<std::string> labels;
    } cases[] = {
        {2, {"Google Admob Ads Policy", "Unity Ads Ads Policy", "(hidden)"}},
        {3, {"Google Admob Ads Policy", "Unity Ads Ads Policy", "Other Ads Ads Policy"}},
        {4, {"Google Admob Ads Policy", "Unity Ads Ads Policy", "Other Ads Ads Policy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adapters);
        build(3, c.adapters);
        configure("ES", engine::SystemLanguage::English);
        EXPECT_EQ(rowLabels(), c.labels);
        // Only the run with four networks has one too many for its three rows, so only there is a
        // single warning expected.
        EXPECT_EQ(warnings("no link row for Fourth Ads"), c.adapters > 3 ? 1 : 0);
        // The popup is still asked and every network initialised.
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ((*PubliController::manejadoresRedes).size(), static_cast<std::size_t>(c.adapters));
        engine().destroy(popup->gameObject());
        // The networks are destroyed while the list still leads to them; the list is cleared only
        // afterwards.
        for (auto& o : controller->controladoresRedes) engine().destroy(*o);
        frames(1);
        controller->controladoresRedes.clear();
        // Warnings are counted per case, so lines from this one must not be carried into the next.
        engine().log().clearCaptured();
    }
}

TEST_F(TaGDPRPopupTest, ARowOpensItsNetworksPolicyOverHttpsInTheInHousePageFrame) {
    // Four rows this time, so that the fourth network, whose link is a path with a leading slash,
    // can be opened too.
    build(4, 4);
    configure("DE", engine::SystemLanguage::German);
    // The http address is raised to https, both kinds of path get the host with exactly one slash
    // between, and the full https address on another host stays as it is.
    const char* expected[] = {
        "https://pages.test/qorv/htmls/admob_gdpr.html",
        "https://pages.test/qorv/htmls/unity_gdpr.html",
        "https://other.test/privacy.html",
        "https://pages.test/qorv/htmls/fourth.html",
    };
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(row(k).getComponent<engine::Button>()->click());
        EXPECT_EQ(address(nuestra->webViewInter), expected[k]);
    }
    // Closing the page is the close of an in-house interstitial.
    heard.clear();
    nuestra->clickCerrarInter();
    EXPECT_EQ(heard, std::vector<std::string>{"closed Nuestra"});

    // Without the in-house network there is no page frame: the button still accepts the click, but
    // the only result is a warning.
    TaNuestraController::esta = nullptr;
    ASSERT_TRUE(row(0).getComponent<engine::Button>()->click());
    EXPECT_EQ(warnings("needs the in-house network"), 1);
}

TEST_F(TaGDPRPopupTest, TheSettingsReopenThePopupAfterTheChoice) {
    build(3, 2);
    configure("ES", engine::SystemLanguage::Spanish);
    popup->clickAceptar();
    auto& menu = engine().createObject("SplashManager");
    // The object is made inactive before the component is added, so that SplashManager's own
    // start-up does not run; the test needs nothing but its settings handler.
    menu.setActive(false);
    auto& splash = menu.addComponent<SplashManager>();
    splash.OnAdSettings();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text(popup->aceptar), "Aceptar");

    // With no popup registered, the same handler has to fall back to a warning.
    TaGDPRPopup::esta = nullptr;
    splash.OnAdSettings();
    EXPECT_EQ(warnings("the consent popup"), 1);
}

TEST_F(TaGDPRPopupTest, WithoutALivePopupOrWithBrokenOneTheNetworksStillStart) {
    build(3, 2);
    engine().destroy(popup->gameObject());
    frames(1);
    configure("ES", engine::SystemLanguage::Spanish);
    // With the popup gone, the set-up stops right after its first line: no rows, no country
    // decision and no stored value.
    EXPECT_EQ(popupLog(), std::vector<std::string>{"aaa: TaGDPRPopup:23: inicializarPopup()"});
    EXPECT_FALSE(engine().prefs().hasKey(PrefKeys::kGdprAceptado));

    // No networks are added here, but the two from the first build() are still in the controller's
    // list, which is where the count of 2 at the end comes from.
    build(3, 0);
    // The missing link container makes the popup's preparation fail. The controller has to catch
    // and log that, and still start both networks.
    popup->contenedorLinks = nullptr;
    configure("ES", engine::SystemLanguage::Spanish);
    EXPECT_TRUE(EngineFixture::logged("aaa PubliController: Error preparando el popup GDPR: "));
    EXPECT_EQ((*PubliController::manejadoresRedes).size(), 2u);
}

}  // namespace
