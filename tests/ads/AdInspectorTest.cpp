/*
 * Puts the mediation controller into scripted situations and compares the text lines that the
 * inspector builds from the engine and the ad journal. The fixture sets the clock and attaches the
 * journal; the test body then starts the controller with the case's adapters and configuration
 * body, runs its action and searches the lines. The clock starts at a known moment, so the
 * expected lines can contain exact times. Several actions write log lines themselves, because the
 * journal learns part of what the networks do from the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MediationFixture.h"
#include "ads/mediation/AdInspector.h"
#include "ads/mediation/AdJournal.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

namespace {

// 1704070800 is 2024-01-01 01:00:00 UTC.
constexpr double kNow = 1704070800;
// The time is that of kNow, since the request fails without the clock being moved.
const std::string kConfigFailed = std::string("config read=no host=http://mediation.test/ at=01:00:00 ") +
                                  "error=no answer: Couldn't connect to server";

// A case passes when each expected line is found whole and no absent line is. Other lines are
// ignored, so a case lists only what it is about.
struct InspectorCase {
    std::string name;
    std::vector<std::string> adapters;
    std::string body;  // empty: the configuration request fails
    std::function<void(PubliController&, engine::Engine&)> act;
    std::vector<std::string> expected;  // lines the inspector shows, among others
    std::vector<std::string> absent;
};

class InspectorContent : public MediationFixture, public ::testing::WithParamInterface<InspectorCase> {
protected:
    // The journal is attached before the test body calls start(), so that it also hears how the
    // configuration was read.
    void SetUp() override {
        MediationFixture::SetUp();
        engine().clock().set(kNow);
        AdJournal::instance().attach(engine());
        // Debug lines off, as in normal play: the journal must still hear them.
        engine().log().setDebugEnabled(false);
    }
    // The journal is reached through instance() and outlives the test, while the engine belongs to
    // the fixture, so the tie is cut before the engine goes.
    void TearDown() override { AdJournal::instance().detach(engine()); }
};

TEST_P(InspectorContent, ShowsWhatTheControllerAndItsNetworksDid) {
    const InspectorCase& c = GetParam();
    PubliController& controller = start(c.adapters, c.body);
    if (c.act) c.act(controller, engine());
    const std::vector<std::string> lines = AdInspector::lines(engine(), AdJournal::instance());
    // The joined text is there for the failure messages, which show all lines next to the one that
    // was missing or unexpected.
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    for (const std::string& want : c.expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << "missing: " << want << "\n" << all;
    for (const std::string& not_ : c.absent)
        EXPECT_EQ(std::find(lines.begin(), lines.end(), not_), lines.end()) << "unexpected: " << not_ << "\n" << all;
}

// The waterfall names three networks while the cases supply at most two adapters, so a walk past
// Admob meets a key without an adapter.
const std::string kInter = MediationFixture::answer(
    MediationFixture::placement("Interstitial-1", "Interstitial", "\"Admob\", \"Unity\", \"Nuestra\""));

// Produces opened + 2 events, the close arriving only as a log line. With 29 that makes 31, one
// more than is kept, so the single "First" event is the one to fall out.
void events(PubliController& c, int opened) {
    for (int i = 0; i < opened; ++i) c.InterstitialOpened(i == 0 ? "First" : "Admob");
    c.engine().log().debug("aaa: Inter Admob-> HandleAdClosed event received");
    c.RecompensaIncentivado("Nuestra");
}

INSTANTIATE_TEST_SUITE_P(
    States, InspectorContent,
    ::testing::Values(
        InspectorCase{"ConfigurationFailed",
                      {"Admob"},
                      "",
                      nullptr,
                      {kConfigFailed, "adapters none", "pacing last=never gap=60 next=now list=0/0",
                       "consent unset country=US", "events none"},
                      {}},
        // AdMob has no fill, Unity has no adapter, the in-house network fails with its message;
        // the pacing clock moved with the interstitial.
        InspectorCase{
            "WaterfallStepsAndTheirAnswers",
            {"Admob", "Nuestra"},
            kInter,
            [](PubliController& c, engine::Engine& e) {
                // Without this preference the inspector would show "consent unset", as in the
                // first case.
                e.prefs().setInt(PrefKeys::kGdprAceptado, 1);
                // AdMob passes on at once; the walk stops at Unity, which has no adapter.
                c.cargarInter(0);
                // The third step is therefore stamped 01:00:02, while the pacing line keeps
                // 01:00:00, the time of the first request. The next one is due at 01:01:01,
                // because the gap of 60 seconds has to be exceeded, not just reached.
                e.clock().advance(2);
                c.cargarSiguienteInter(0);
                // The inspector takes the reason from the end of this line and shows it both for
                // the step and as the adapter's error.
                e.log().error("aaa TaNuestraController: no campaigns: Couldn't resolve host");
            },
            {"config read=yes host=http://mediation.test/ at=01:00:00 error=none",
             "placement interstitial 0 id=Interstitial-1 size=720x1080 waterfall=Admob-Unity-Nuestra",
             "step interstitial 0 1 Admob no fill at 01:00:00",
             "step interstitial 0 2 Unity not initialised at 01:00:00",
             "step interstitial 0 3 Nuestra failed: Couldn't resolve host at 01:00:02",
             "request interstitial 0 ended without an ad", "pacing last=01:00:00 gap=60 next=01:01:01 list=0/0",
             "adapter 0 Admob initialised=yes loaded=none error=none",
             "adapter 1 Nuestra initialised=yes loaded=none error=Couldn't resolve host", "consent 1 country=US"},
            {}},
        // A new request of the placement replaces the steps of the last one.
        InspectorCase{"OnlyTheLastRequestIsShown",
                      {"Admob"},
                      kInter,
                      [](PubliController& c, engine::Engine& e) {
                          // This request finds no fill at Admob and ends at Unity. ClickMoreApps
                          // does not move the pacing clock, so the second request can follow
                          // within the same second.
                          c.ClickMoreApps(0);
                          c.controladoresRedes[0]->getComponent<TestAdapter>()->serves = true;
                          c.ClickMoreApps(0);
                          e.log().debug("aaa TaAdmobController-122: Mostrando inter Admob");
                          c.InterstitialOpened("Admob");
                      },
                      {"step interstitial 0 1 Admob loaded at 01:00:00", "event 01:00:00 opened Admob"},
                      {"step interstitial 0 1 Admob no fill at 01:00:00",
                       "step interstitial 0 2 Unity not initialised at 01:00:00"}},
        // Thirty events are kept, the oldest dropped first.
        InspectorCase{"TheLastThirtyEvents",
                      {"Admob"},
                      kInter,
                      [](PubliController& c, engine::Engine&) { events(c, 29); },
                      {"event 01:00:00 closed Admob", "event 01:00:00 reward Nuestra", "event 01:00:00 opened Admob"},
                      {"event 01:00:00 opened First"}}),
    [](const auto& param) { return param.param.name; });

// The second value is 59 seconds after 01:00:00, and the third lies one second before midnight
// UTC. Zero means that nothing has happened yet and must not be shown as 00:00:00.
TEST(AdInspectorClock, ShowsUtcTimeOfDayOrNever) {
    EXPECT_EQ(AdInspector::clockText(0), "never");
    EXPECT_EQ(AdInspector::clockText(1704070800 + 59), "01:00:59");
    EXPECT_EQ(AdInspector::clockText(1704067199), "23:59:59");
}

}  // namespace
