#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/HeadlessWebView.h"

namespace {

using web::HeadlessWebView;
using web::WebViewEvent;

std::string describe(const WebViewEvent& e) {
    const char* kind = e.kind == WebViewEvent::Kind::Message ? "message"
                       : e.kind == WebViewEvent::Kind::Error ? "error"
                                                             : "loaded";
    return std::string(kind) + " " + e.text;
}

class HeadlessWebViewTest : public ::testing::Test {
protected:
    HeadlessWebView::Sink sink() {
        // Captures the fixture, which outlives the views because each is a local of its test.
        return [this](const WebViewEvent& e) { events.push_back(describe(e)); };
    }
    // A fetch whose answers the test gives by hand.
    HeadlessWebView::Fetch heldFetch() {
        return [this](const std::string& url, HeadlessWebView::Done done) {
            fetched.push_back(url);
            // Keeping the callback lets a test answer late, out of order or after the view is
            // gone.
            held.push_back(std::move(done));
        };
    }

    std::vector<std::string> events;
    std::vector<std::string> fetched;
    std::vector<HeadlessWebView::Done> held;
};

// A message is a single call whose argument joins quoted text and navigator.userAgent with +. A
// second call, an escaped quote, an open quote or a dangling + gives no message at all.
// Unity.call('') is different: it sends a message with empty text.
TEST(HeadlessWebViewScript, RunsCallsOfTheMessageFunctionOnly) {
    const std::string agent = HeadlessWebView::kUserAgent;
    const struct {
        const char* script;
        std::optional<std::string> message;
    } cases[] = {
        {"Unity.call('ua=' + navigator.userAgent)", "ua=" + agent},
        {"  Unity.call( \"a\" + 'b' + \"c\" ) ; ", "abc"},
        {"Unity.call(navigator.userAgent)", agent},
        {"Unity.call('')", ""},
        {"Unity.call('x') ; Unity.call('y')", std::nullopt},
        {"Unity.call('it\\'s')", std::nullopt},
        {"Unity.call('open)", std::nullopt},
        {"Unity.call('a' +)", std::nullopt},
        {"alert('x')", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(HeadlessWebView::messageOf(c.script), c.message) << c.script;
}

TEST_F(HeadlessWebViewTest, TheUserAgentProbeAnswersWithAMessageAndIsRecorded) {
    HeadlessWebView view(sink(), nullptr);
    view.evaluateJs("Unity.call('ua=' + navigator.userAgent)");
    // Not a message call, so it raises no event, but it is still recorded as the second script.
    view.evaluateJs("document.title = 'x'");
    EXPECT_EQ(events, std::vector<std::string>{"message ua=" + std::string(HeadlessWebView::kUserAgent)});
    EXPECT_EQ(view.scripts().size(), 2u);
}

TEST_F(HeadlessWebViewTest, HttpLoadsReportWhatTheFetchAnswers) {
    HeadlessWebView view(sink(), heldFetch());
    view.loadUrl("https://pages.test/a.html");
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(held.size(), 1u);
    held[0]({});
    view.loadUrl("http://pages.test/b.html");
    held[1](engine::fail("connection refused"));

    EXPECT_EQ(events, (std::vector<std::string>{"loaded https://pages.test/a.html", "error connection refused"}));
    EXPECT_EQ(fetched, (std::vector<std::string>{"https://pages.test/a.html", "http://pages.test/b.html"}));
    EXPECT_FALSE(view.pending());
}

TEST_F(HeadlessWebViewTest, AnAnswerForAReplacedLoadOrAGoneViewIsDropped) {
    {
        HeadlessWebView view(sink(), heldFetch());
        view.loadUrl("https://pages.test/old.html");
        view.loadUrl("https://pages.test/new.html");
        held[0]({});
        EXPECT_TRUE(events.empty());
        held[1]({});
        EXPECT_EQ(events, std::vector<std::string>{"loaded https://pages.test/new.html"});
        view.loadUrl("https://pages.test/late.html");
    }
    held[2]({});
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(HeadlessWebViewTest, FileAddressesNameAReadableFile) {
    // The directory has a raw space and the file names an encoded one, so both forms have to lead
    // to the same path on disk.
    const auto dir = std::filesystem::temp_directory_path() / "gm-headless-web view";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "page one.html") << "<html></html>";
    HeadlessWebView view(sink(), nullptr);
    view.loadUrl("file://" + (dir / "page%20one.html").string());
    view.loadUrl("file://" + (dir / "missing.html").string());
    view.loadUrl("file://" + dir.string());
    view.loadUrl("market://details?id=x");
    // The query and fragment are left out when looking for the file but kept in the reported
    // address.
    view.loadUrl("file://" + (dir / "page%20one.html?idioma=es&pais=ES#top").string());
    // File loads have reported by now, so the files can go before the checks, and a failed
    // assertion leaves nothing behind.
    std::filesystem::remove_all(dir);

    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[4], "loaded file://" + (dir / "page%20one.html?idioma=es&pais=ES#top").string());
    EXPECT_EQ(events[0], "loaded file://" + (dir / "page%20one.html").string());
    // rfind with position 0 tests for a prefix, which leaves the rest of the message free.
    EXPECT_EQ(events[1].rfind("error cannot read", 0), 0u) << events[1];
    EXPECT_EQ(events[2].rfind("error cannot read", 0), 0u) << events[2];
    EXPECT_EQ(events[3], "error unsupported address: market://details?id=x");
}

TEST_F(HeadlessWebViewTest, WithoutAFetchAnHttpLoadWaitsForTheDriver) {
    HeadlessWebView view(sink(), nullptr);
    view.loadUrl("https://pages.test/a.html");
    EXPECT_EQ(view.pending(), "https://pages.test/a.html");
    view.finish();
    // Nothing is pending after the first finish, so this one adds no second "loaded" event.
    view.finish();
    view.loadUrl("https://pages.test/b.html");
    view.fail("timed out");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded https://pages.test/a.html", "error timed out"}));
}

}  // namespace
