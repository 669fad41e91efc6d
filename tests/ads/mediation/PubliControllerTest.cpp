/*
 * Drives one PubliController through its four ad reports and checks what each leaves behind: the
 * event raised, the log line, the analytics and the saved flag. A report travels on the caller's
 * stack from the controller to the subscribers, so results can be read as soon as it returns. Some
 * tests go through the registered entry point by name, others call the method directly to see
 * exceptions or nested reports. Subscriptions belong to a screen component, and the last test
 * relies on that to end them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/mediation/PubliController.h"
#include "platform/engine/data/EntryPoints.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"
#include "tests/support/AdsFixture.h"

namespace {

// Adds no behaviour of its own. It exists because a subscription needs a component as its owner.
class Screen : public engine::Behaviour {};

// What one subscriber heard: which event, from whom, about which network.
struct Heard {
    std::string event;
    engine::Component* sender;
    std::string red;
    // Compares all three fields, the sender by address, so a match proves that this very
    // controller raised the event.
    bool operator==(const Heard&) const = default;
};

class PubliControllerTest : public AdsFixture {
protected:
    PubliControllerTest()
        : controllerObject(engine().createObject("PubliController")),
          controller(controllerObject.addComponent<PubliController>()),
          screen(engine().createObject("Screen").addComponent<Screen>()) {}

    // Subscribes a recorder to all four events, so a report that raises a wrong or additional
    // event shows up in heard. The screen owns each subscription.
    void listenToAll() {
        // Two factories are needed because the rewarded and interstitial events carry different
        // argument types. The inner lambda copies name, since the reference would point to a
        // temporary string that is gone by the time the event is raised.
        auto rewarded = [this](const std::string& name) {
            return [this, name](engine::Component* s, const IncentivadoEventArgs& a) {
                heard.push_back({name, s, a.Red});
            };
        };
        auto interstitial = [this](const std::string& name) {
            return [this, name](engine::Component* s, const InterstitialEventArgs& a) {
                heard.push_back({name, s, a.Red});
            };
        };
        controller.OnIncentivadoCargado.add(screen, rewarded("OnIncentivadoCargado"));
        controller.DarRecompensaIncentivado.add(screen, rewarded("DarRecompensaIncentivado"));
        controller.OnInterstitialOpened.add(screen, interstitial("OnInterstitialOpened"));
        controller.OnInterstitialClosed.add(screen, interstitial("OnInterstitialClosed"));
    }

    // As the driver does it: through the registered entry point, the key as its argument.
    void report(const std::string& entry, const std::string& red) {
        // An empty error string means the call went through. A failed ASSERT here leaves only this
        // helper; the calling test goes on and is marked as failed.
        ASSERT_EQ(engine::callEntryPoint(controllerObject, "PubliController." + entry, &red).error(), "");
    }

    // Keeps only the lines that start with "aaa", in the order they were captured, so other engine
    // output cannot upset an exact comparison.
    std::vector<std::string> adLog() const {
        std::vector<std::string> out;
        for (const auto& line : engine().log().captured())
            if (line.text.starts_with("aaa")) out.push_back(line.text);
        return out;
    }

    // Must stay declared before controller: members are initialised in declaration order, and the
    // controller is added to this object.
    engine::GameObject& controllerObject;
    PubliController& controller;
    Screen& screen;
    std::vector<Heard> heard;
};

TEST_F(PubliControllerTest, FirstControllerCreatedStaysTheInstance) {
    EXPECT_EQ(PubliController::publiController.get(), &controller);

    // The second controller sits on its own object, so a changed pointer could only come from the
    // newcomer taking over.
    engine().createObject("Copy").addComponent<PubliController>();
    EXPECT_EQ(PubliController::publiController.get(), &controller);
}

struct ReportCase {
    std::string entry;
    std::string event;
    // No value means that the report must write no "aaa" line at all, as with InterstitialCerrado.
    std::optional<std::string> logLine;
    std::vector<std::string> analytics;
};

class PubliControllerReportTest : public PubliControllerTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(PubliControllerReportTest, RaisesItsEventWithTheReportedKey) {
    const ReportCase& c = GetParam();
    listenToAll();

    report(c.entry, "Admob");

    // Comparing the whole list also fixes the count: one report gives one entry, whose key is the
    // "Admob" passed in.
    EXPECT_EQ(heard, (std::vector<Heard>{{c.event, &controller, "Admob"}}));
    const std::vector<std::string> expectedLog =
        c.logLine ? std::vector<std::string>{*c.logLine} : std::vector<std::string>{};
    EXPECT_EQ(adLog(), expectedLog);
    EXPECT_EQ(sdk::AppEvents::take(), c.analytics);
}

// The entry name doubles as the test name suffix, so it must be unique and made of characters that
// GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Reports, PubliControllerReportTest,
                         ::testing::Values(ReportCase{"InterstitialOpened",
                                                      "OnInterstitialOpened",
                                                      "aaa PubliController-94: Interstitial Abierto: Admob",
                                                      {"SHOW_INTER"}},
                                           ReportCase{"InterstitialCerrado", "OnInterstitialClosed", std::nullopt, {}},
                                           ReportCase{"IncentivadoCargado",
                                                      "OnIncentivadoCargado",
                                                      "aaa PubliController-98: Incentivado Cargado: Admob",
                                                      {}},
                                           ReportCase{"RecompensaIncentivado",
                                                      "DarRecompensaIncentivado",
                                                      "aaa PubliController-88: Dar recompensa: Admob",
                                                      {}}),
                         [](const auto& param) { return param.param.entry; });

TEST_F(PubliControllerTest, ReportsWithoutSubscribersHaveNoEffectAndNoError) {
    for (const char* entry :
         {"InterstitialOpened", "InterstitialCerrado", "IncentivadoCargado", "RecompensaIncentivado"})
        report(entry, "Nuestra");

    // Any warning or error raised by a report nobody listens to would fail here, whatever its
    // text.
    for (const auto& line : engine().log().captured()) EXPECT_EQ(line.level, engine::LogLevel::Debug) << line.text;
}

TEST_F(PubliControllerTest, IncentivadoCargadoSavesTheFlagAndKeepsTheLastAnnouncement) {
    EXPECT_EQ(controller.iea.getRed(), "Unknown");
    // Shows that the flag is absent beforehand, so the 1 read later must come from the report.
    EXPECT_FALSE(engine().prefs().hasKey(PrefKeys::kIncentivadoCargado));

    controller.IncentivadoCargado("Admob");
    EXPECT_EQ(engine().prefs().getInt(PrefKeys::kIncentivadoCargado), 1);
    // Checks that no preference change is left unsaved once the report returns.
    EXPECT_FALSE(engine().prefs().dirty());

    controller.IncentivadoCargado("Unity");
    EXPECT_EQ(controller.iea.getRed(), "Unity");
}

// The "Admob" report reaches the first subscriber, which reports "Unity" before returning. That
// inner raise runs to its end, so the later subscriber hears "Unity" first and "Admob" when the
// outer raise resumes. The shared iea already holds "Unity" by then, so the outer raise has to
// carry its own arguments.
TEST_F(PubliControllerTest, EachSubscriberGetsTheAnnouncementItWasRaisedWith) {
    Screen& later = engine().createObject("Later").addComponent<Screen>();
    bool reported = false;
    // The first subscriber makes a second network report while the first report is raised.
    controller.OnIncentivadoCargado.add(screen, [&](engine::Component*, const IncentivadoEventArgs&) {
        if (reported) return;
        // Set before the nested report, because that report calls this same subscriber again and
        // would otherwise recurse without end.
        reported = true;
        controller.IncentivadoCargado("Unity");
    });
    std::vector<std::string> seenByLater;
    controller.OnIncentivadoCargado.add(
        later, [&](engine::Component*, const IncentivadoEventArgs& a) { seenByLater.push_back(a.Red); });

    controller.IncentivadoCargado("Admob");

    EXPECT_EQ(seenByLater, (std::vector<std::string>{"Unity", "Admob"}));
    EXPECT_EQ(controller.iea.getRed(), "Unity");
}

TEST_F(PubliControllerTest, FailingInterstitialSubscriberEndsTheRaiseButNotTheReport) {
    using Report = void (PubliController::*)(const std::string&);
    const std::vector<std::pair<AdEvent<InterstitialEventArgs>*, Report>> cases{
        {&controller.OnInterstitialOpened, &PubliController::InterstitialOpened},
        {&controller.OnInterstitialClosed, &PubliController::InterstitialCerrado},
    };
    Screen& later = engine().createObject("Later").addComponent<Screen>();
    PubliController& target = controller;
    for (const auto& c : cases) {
        AdEvent<InterstitialEventArgs>* event = c.first;
        const Report reportFn = c.second;
        // Lives for one pass while the subscriber keeps a reference to it. This holds because each
        // event appears once in the table and is raised only in its own pass.
        int laterCalls = 0;
        event->add(screen, [](engine::Component*, const InterstitialEventArgs&) { throw std::runtime_error("fault"); });
        event->add(later, [&](engine::Component*, const InterstitialEventArgs&) { ++laterCalls; });

        bool threw = false;
        try {
            (target.*reportFn)("Admob");
        } catch (...) {
            threw = true;
        }
        EXPECT_FALSE(threw);
        // The throwing subscriber was added first, so zero calls show that the raise stopped there
        // and did not skip to the next one.
        EXPECT_EQ(laterCalls, 0);
    }
    // The analytics event and the log line come before the raise.
    EXPECT_EQ(sdk::AppEvents::take(), (std::vector<std::string>{"SHOW_INTER"}));
    EXPECT_EQ(logged("aaa PubliController-94: Interstitial Abierto: Admob"), 1);
}

// Rewarded reports let a subscriber's exception through to their caller, where the interstitial
// ones keep it in. What is found after each throw pins the order of steps inside the report.
TEST_F(PubliControllerTest, FailingRewardedSubscriberReachesTheReportingAdapter) {
    auto fail = [](engine::Component*, const IncentivadoEventArgs&) { throw std::runtime_error("fault"); };
    controller.OnIncentivadoCargado.add(screen, fail);
    controller.DarRecompensaIncentivado.add(screen, fail);

    EXPECT_THROW(controller.IncentivadoCargado("Unity"), std::runtime_error);
    // Everything before the raise has happened.
    EXPECT_EQ(engine().prefs().getInt(PrefKeys::kIncentivadoCargado), 1);
    EXPECT_EQ(controller.iea.getRed(), "Unity");

    EXPECT_THROW(controller.RecompensaIncentivado("Unity"), std::runtime_error);
    // The reward line is written after the raise, so a failing subscriber leaves it out.
    EXPECT_EQ(logged("aaa PubliController-88: Dar recompensa: Unity"), 0);
}

TEST_F(PubliControllerTest, SubscriptionEndsWithTheScreen) {
    listenToAll();
    engine().destroy(screen.gameObject());
    // One frame passes before the reports, so the test covers the state after the destruction has
    // been processed, not reports made in the same frame.
    frames(1);

    controller.RecompensaIncentivado("Admob");
    controller.InterstitialCerrado("Admob");

    EXPECT_TRUE(heard.empty());
}

}  // namespace
