/*
 * Checks that opening the real pages is put off until the first page is created, and that settings
 * given earlier are then handed on. Both tests pass a lambda as the opener: one returns a recorder
 * that writes its calls into a list, the other fails, so that creation goes to the fallback host.
 * The log, the list and the counters live in the fixture, where the assertions read them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/pages/PagesOnDemand.h"
#include "platform/engine/core/Log.h"

namespace {

using desktop::ScreenArea;

// Stands in for a page where a test needs no more than a non-null view.
class NoView : public web::WebView {
public:
    void setMargins(const web::WebViewMargins&) override {}
    void loadUrl(const std::string&) override {}
    void setVisibility(bool) override {}
    void evaluateJs(const std::string&) override {}
};

// Pages that write down what they are asked.
class RecordingPages : public desktop::DesktopPages {
public:
    // Holds a reference, not a copy: the list belongs to the fixture and must outlive the
    // recorder, whose ownership passes to the object under test.
    explicit RecordingPages(std::vector<std::string>& said) : said_(said) {}
    std::unique_ptr<web::WebView> create(web::WebView::Sink) override {
        said_.emplace_back("create");
        return std::make_unique<NoView>();
    }
    void setPageArea(std::function<ScreenArea()> area) override {
        // Calls the function at once, so the entry holds the width it reports, such as "area 405".
        said_.push_back("area " + std::to_string(area().width));
    }
    engine::Result<void> trustCertificateFile(const std::string& file) override {
        said_.push_back("trust " + file);
        // Fails each time, so that the error can be looked for in the log.
        return engine::fail("unreadable");
    }
    void pump() override { said_.emplace_back("pump"); }
    bool showsPages() const override { return true; }
    engine::Result<void> captureScreen(const ScreenArea&, const std::string&) const override { return {}; }

private:
    std::vector<std::string>& said_;
};

class FallbackHost : public web::WebViewHost {
public:
    std::unique_ptr<web::WebView> create(web::WebView::Sink) override {
        ++made;
        return std::make_unique<NoView>();
    }
    int made = 0;
};

class PagesOnDemandTest : public ::testing::Test {
protected:
    bool logged(const std::string& text) const {
        for (const auto& line : log.captured())
            if (line.text == text) return true;
        return false;
    }

    engine::Log log;
    FallbackHost fallback;
    std::vector<std::string> said;
    int opened = 0;
};

TEST_F(PagesOnDemandTest, ThePagesOpenWithTheFirstPageAndGetWhatTheyWereGivenBefore) {
    desktop::PagesOnDemand pages(
        log, fallback, [&](engine::Log&) -> engine::Result<std::unique_ptr<desktop::DesktopPages>> {
            ++opened;
            return std::unique_ptr<desktop::DesktopPages>(std::make_unique<RecordingPages>(said));
        });
    // Nothing is open yet to read the file, so the call succeeds; its failure turns up in the log
    // once the pages open.
    EXPECT_TRUE(pages.trustCertificateFile("ca.pem"));
    pages.setPageArea([] { return ScreenArea{0, 0, 405, 720, 1.0, true}; });
    pages.pump();
    EXPECT_FALSE(pages.showsPages());
    EXPECT_EQ(opened, 0);

    EXPECT_NE(pages.create(nullptr), nullptr);
    pages.create(nullptr);
    pages.pump();
    EXPECT_EQ(opened, 1);
    // The first pump left no entry because nothing was open then. Both settings come before the
    // first "create" and are not repeated for the second.
    EXPECT_EQ(said, (std::vector<std::string>{"trust ca.pem", "area 405", "create", "create", "pump"}));
    EXPECT_TRUE(logged("web view: the CA file ca.pem cannot be read: unreadable"));
    EXPECT_TRUE(pages.showsPages());
    EXPECT_EQ(fallback.made, 0);
}

TEST_F(PagesOnDemandTest, PagesThatCannotOpenAreMadeByTheFallbackWithOneWarning) {
    desktop::PagesOnDemand pages(log, fallback,
                                 [&](engine::Log&) -> engine::Result<std::unique_ptr<desktop::DesktopPages>> {
                                     ++opened;
                                     return engine::fail("GTK cannot start on this display");
                                 });
    EXPECT_NE(pages.create(nullptr), nullptr);
    // The failed opening is not tried again: the opener has run once while the fallback has made
    // two views.
    EXPECT_NE(pages.create(nullptr), nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fallback.made, 2);
    EXPECT_TRUE(logged("web pages are not shown in the window: GTK cannot start on this display"));
    EXPECT_FALSE(pages.captureScreen({}, "shot.png"));
}

}  // namespace
