/*
 * Drives the web view component over a headless view that stands in for a real page. The page...
 * calls and pageSends put events in, frames() lets the component hand them to the callbacks, and
 * heard records what arrived and in which order. The tests cover that hand-over and its limits per
 * frame, visibility and margins, the host that makes views, links that leave the site, and a load
 * before init.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/web/HeadlessWebView.h"
#include "platform/web/HeadlessWebViewHost.h"
#include "platform/web/WebViewObject.h"
#include "platform/web/WebViews.h"
#include "tests/support/EngineFixture.h"

namespace {

using web::HeadlessWebView;
using web::WebViewObject;

class WebViewObjectTest : public EngineFixture {
protected:
    // Each callback writes to heard with its own prefix, so one list shows the order across all
    // three. The loaded callback also runs a script that sends the user agent back, so a finished
    // load leaves two entries: "loaded ..." and then "message ua=...".
    WebViewObject& makeView() {
        WebViewObject& view = engine().createObject("WebViewObject").addComponent<WebViewObject>();
        view.init([this](const std::string& t) { heard.push_back("message " + t); },
                  [this](const std::string& t) { heard.push_back("error " + t); },
                  [this, &view](const std::string& t) {
                      heard.push_back("loaded " + t);
                      view.evaluateJs("Unity.call('ua=' + navigator.userAgent)");
                  });
        return view;
    }
    // Needs init() to have run, because view() is null before it. The reference cast throws if the
    // view is of another type.
    static HeadlessWebView& headless(WebViewObject& view) { return dynamic_cast<HeadlessWebView&>(*view.view()); }

    std::vector<std::string> heard;
};

TEST_F(WebViewObjectTest, WhatThePageDoesReachesTheCallbacksInTheGamesFrames) {
    WebViewObject& view = makeView();
    view.loadUrl("https://pages.test/a.html");
    view.pageFinishes();
    // The page has finished, but nothing may be heard until a frame runs.
    EXPECT_TRUE(heard.empty());
    frames(1);
    // The loaded callback's probe is answered by the page, and read in the same frame.
    EXPECT_EQ(heard.back(), "message ua=" + std::string(HeadlessWebView::kUserAgent));
    view.pageSends("hello");
    view.pageFails("gone");
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded https://pages.test/a.html",
                                               "message ua=" + std::string(HeadlessWebView::kUserAgent),
                                               "message hello", "error gone"}));
}

TEST_F(WebViewObjectTest, TheViewShowsWhileSetVisibleAndItsObjectIsShown) {
    engine::GameObject& frame = engine().createObject("Frame");
    WebViewObject& view = engine().createObject("WebViewObject", &frame).addComponent<WebViewObject>();
    // Set before init() has made a view, so the component must keep the margins and pass them on
    // when it does.
    view.setMargins(0, 120, 0, 0);
    view.init(nullptr, nullptr, nullptr);
    EXPECT_EQ(headless(view).margins(), (web::WebViewMargins{0, 120, 0, 0}));
    EXPECT_FALSE(headless(view).visible());
    view.setVisibility(true);
    EXPECT_TRUE(headless(view).visible());
    // Hiding the parent hides the view but leaves the component's own flag set, so showing the
    // parent again brings the view back without another setVisibility(true).
    frame.setActive(false);
    EXPECT_FALSE(headless(view).visible());
    EXPECT_TRUE(view.getVisibility());
    frame.setActive(true);
    EXPECT_TRUE(headless(view).visible());
}

TEST_F(WebViewObjectTest, APageThatFloodsTheMessageFunctionIsReadAFewAtATime) {
    WebViewObject& view = makeView();
    // No frame runs during the loop, so the queue fills up. The first kMaxQueued messages are kept
    // and the later ones dropped, which is why the last one heard is number kMaxQueued - 1.
    for (int i = 0; i < 10000; ++i) view.pageSends(std::to_string(i));
    frames(1);
    EXPECT_EQ(heard.size(), WebViewObject::kPerFrame);
    frames(1000);
    EXPECT_EQ(heard.size(), WebViewObject::kMaxQueued);
    EXPECT_EQ(heard.back(), "message " + std::to_string(WebViewObject::kMaxQueued - 1));
    EXPECT_TRUE(logged("the page sends faster than it is read"));
    // Once the queue has been read, new messages are accepted again.
    view.pageSends("after");
    frames(1);
    EXPECT_EQ(heard.back(), "message after");
}

TEST_F(WebViewObjectTest, AFrameReadsABoundedNumberOfBytesAndAMessageOverTheLimitIsDropped) {
    WebViewObject& view = makeView();
    const std::string big(WebViewObject::kMaxMessage, 'x');
    // One byte over the limit is dropped on arrival, before any frame runs; messages of exactly
    // kMaxMessage bytes go through.
    view.pageSends(std::string(WebViewObject::kMaxMessage + 1, 'y'));
    for (int i = 0; i < 8; ++i) view.pageSends(big);
    view.pageSends("small");
    EXPECT_TRUE(logged("a message of 16385 bytes from the page is over the limit of 16384; dropped"));
    frames(1);
    // The frame stops once it has read its share of bytes.
    EXPECT_EQ(heard.size(), WebViewObject::kBytesPerFrame / WebViewObject::kMaxMessage);
    EXPECT_EQ(heard.front(), "message " + big);
    frames(2);
    // Eight big messages and the small one; the dropped message is not among them.
    EXPECT_EQ(heard.size(), 9u);
    EXPECT_EQ(heard.back(), "message small");
}

TEST_F(WebViewObjectTest, APagesLoadIsHeardThroughAFloodOfItsMessages) {
    WebViewObject& view = makeView();
    view.loadUrl("https://pages.test/a.html");
    for (int i = 0; i < 10000; ++i) view.pageSends(std::to_string(i));
    // The queue is already full of messages here. The load and the error must still get through,
    // and only once each, since the limit applies to messages alone.
    view.pageFinishes();
    view.pageFails("gone");
    frames(100);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "loaded https://pages.test/a.html"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "error gone"), 1);
    EXPECT_TRUE(logged("the page sends faster than it is read"));
}

TEST_F(WebViewObjectTest, TheInstalledHostMakesTheViewAndDestroyingTheObjectClosesIt) {
    std::vector<std::string> fetched;
    web::HeadlessWebViewHost host([&](const std::string& url, const HeadlessWebView::Done& done) {
        fetched.push_back(url);
        done({});
    });
    // The host has to be in place before makeView(), because init() is what asks for a view. This
    // host notes the address and finishes the fetch at once.
    web::WebViews::of(engine()).setHost(&host);
    WebViewObject& view = makeView();
    view.loadUrl("https://pages.test/a.html");
    EXPECT_EQ(fetched, std::vector<std::string>{"https://pages.test/a.html"});
    engine().destroy(view.gameObject());
    frames(1);
    EXPECT_TRUE(engine().findObjectsOfType<WebViewObject>().empty());
    // host is a local variable, so the engine must let go of its pointer before the test returns.
    web::WebViews::of(engine()).setHost(nullptr);
}

TEST_F(WebViewObjectTest, ALinkToAnotherSiteGoesToTheOwnerOrIsRefusedAndASameSiteLinkLoads) {
    WebViewObject& view = makeView();
    view.loadUrl("https://pages.test/a.html");
    view.pageFinishes();
    // With no onLinkOut handler the link is logged and refused, and the view loads nothing new.
    view.pageClicksLink("https://elsewhere.test/");
    frames(1);
    EXPECT_TRUE(logged("link to https://elsewhere.test/ leaves its site and nothing here may open it; refused"));
    EXPECT_EQ(headless(view).loads(), std::vector<std::string>{"https://pages.test/a.html"});

    std::vector<std::string> out;
    view.onLinkOut([&](const std::string& url) { out.push_back(url); });
    // The same host on another port counts as another site. The handler, like the other callbacks,
    // is called only when a frame runs.
    view.pageClicksLink("https://pages.test:8443/b.html");
    EXPECT_TRUE(out.empty()) << "heard outside the game's frames";
    frames(1);
    EXPECT_EQ(out, std::vector<std::string>{"https://pages.test:8443/b.html"});

    // Host names are compared without regard to case, so this link stays on the site: the view
    // loads it as written and the handler is not called again.
    view.pageClicksLink("https://PAGES.test/c.html");
    frames(1);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(headless(view).loads().back(), "https://PAGES.test/c.html");
}

TEST_F(WebViewObjectTest, ALoadBeforeInitIsRefusedWithALogLine) {
    WebViewObject& view = engine().createObject("WebViewObject").addComponent<WebViewObject>();
    // There is no view yet to load into, so the call only leaves a log line and does not create
    // one.
    view.loadUrl("https://pages.test/a.html");
    EXPECT_TRUE(logged("before init"));
    EXPECT_EQ(view.view(), nullptr);
}

}  // namespace
