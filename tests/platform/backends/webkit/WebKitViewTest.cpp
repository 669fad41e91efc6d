/*
 * Runs pages in WebKit over a game window and checks what the game hears from them, what the
 * screen shows, and what a page is kept from doing. Pages come from servers on loopback ports, so
 * no outside network is needed. Callbacks from a view add prefixed lines to one list, while
 * playUntil() keeps the window, engine and pages turning until an expected line, log entry or
 * process change appears. The order of teardown matters: views first, then the host, the window
 * and the engine.
 */
#include <SDL.h>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SampleBackend.h"
#include "platform/backends/sdl/DesktopWindow.h"
#include "platform/backends/sdl/Letterbox.h"
#include "platform/backends/webkit/WebKitViewHost.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/web/WebViewObject.h"
#include "platform/web/WebViews.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempContent.h"

namespace {

// One load covers both a message to the game and an attempt to open a window, which the server
// would count in `others`. The background #20c040 is 32, 192, 64 in decimal, the colour the
// screenshot is checked for.
constexpr const char* kPage = R"(<!doctype html>
<html><body style="margin:0;background:#20c040;height:100vh">
<h1 style="font:bold 40px sans-serif;color:white">Blue Orchard</h1>
<script>
  Unity.call('hello from the page');
  window.open('/other.html');
</script>
</body></html>)";

// The background #2040c0 is 32, 64, 192. It differs from kPage's by 128 in green and in blue, so a
// tolerance of 40 tells the two pages apart.
constexpr const char* kCover = R"(<!doctype html>
<html><body style="margin:0;background:#2040c0;height:100vh"></body></html>)";

// The address is set as the page loads, without a tap, so the navigation itself has to be refused.
constexpr const char* kLeaving = R"(<!doctype html><html><body>
<script>location.href = 'market://details?id=x';</script></body></html>)";

// Every way a page may start a download: script-clicked links (one to a file of the
// server's, one named to leave its folder, one to a blob), then a navigation to an attachment.
constexpr const char* kDownloading = R"(<!doctype html><html><body><script>
  function click(href, name) {
    var a = document.createElement('a');
    a.href = href;
    a.download = name;
    document.body.appendChild(a);
    a.click();
  }
  click('/file.txt', 'plain.txt');
  setTimeout(function () { click('data:text/plain,escape', '../../escape.txt'); }, 200);
  setTimeout(function () { click(URL.createObjectURL(new Blob(['blob'], {type: 'text/plain'})), 'blob.txt'); }, 400);
  setTimeout(function () { location.href = '/attachment'; }, 600);
</script></body></html>)";

// Busy for good once it has said so.
constexpr const char* kBusy = R"(<!doctype html><html><body><script>
  Unity.call('busy');
  setTimeout(function () { for (;;) {} }, 50);
</script></body></html>)";

// Ten texts of 10 MB and 100,000 small ones while the page loads, after asking whether the
// handler behind its message function is within reach.
constexpr const char* kFlooding = R"(<!doctype html><html><body><script>
  Unity.call('webkit=' + typeof window.webkit);
  var big = new Array(10 * 1024 * 1024 + 1).join('x');
  for (var i = 0; i < 10; ++i) Unity.call(big);
  for (var i = 0; i < 100000; ++i) Unity.call('m' + i);
</script></body></html>)";

// A page server on a free loopback port, for as long as it lives.
class PageServer {
public:
    // The handlers are registered before the port is bound, and the port is stored before the
    // thread starts, so url() can be used as soon as the constructor returns.
    PageServer() {
        server_.Get("/page.html",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content(kPage, "text/html"); });
        server_.Get("/cover.html",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content(kCover, "text/html"); });
        server_.Get("/leaving.html",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content(kLeaving, "text/html"); });
        server_.Get("/downloading.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kDownloading, "text/html");
        });
        server_.Get("/flooding.html",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content(kFlooding, "text/html"); });
        server_.Get("/busy.html",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content(kBusy, "text/html"); });
        server_.Get("/file.txt",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("file", "text/plain"); });
        // The header makes this a download, although plain text is a type the browser could show.
        server_.Get("/attachment", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Disposition", "attachment; filename=\"profile\"");
            res.set_content("attachment", "text/plain");
        });
        // A request here is the trace left by a window that was opened or a link that was
        // followed; the body does not matter.
        server_.Get("/other.html", [this](const httplib::Request&, httplib::Response& res) {
            ++others;
            res.set_content("<html></html>", "text/html");
        });
        // One link, to the address and into the frame the query names.
        server_.Get("/link.html", [](const httplib::Request& req, httplib::Response& res) {
            // A query without a target gives an empty one, and the link then opens in its own
            // frame.
            res.set_content("<!doctype html><html><body><a href=\"" + req.get_param_value("to") + "\" target=\"" +
                                req.get_param_value("target") + "\">read on</a></body></html>",
                            "text/html");
        });
        // A tap that sets the page's address from a script.
        server_.Get("/tap.html", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("<!doctype html><html><body><a onclick=\"location.href = '" + req.get_param_value("to") +
                                "'\">read on</a></body></html>",
                            "text/html");
        });
        // The system picks a free port, so two servers can live side by side in one test.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the server listens would be missed.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PageServer() {
        // stop() makes listen_after_bind() return on the other thread. Joining before it would
        // wait for good.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Raised on a server thread and read by the test's thread, hence atomic.
    std::atomic<int> others{0};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// The sample backend over HTTPS on a free loopback port, its certificate in the test's folder.
class BackendServer {
public:
    explicit BackendServer(const std::filesystem::path& state)
        : backend_({std::filesystem::path(GM_SOURCE_DIR) / "tools/sample-backend/data", state, false, 0}) {
        // The throw comes before the thread is started, so a failed bind leaves no running thread
        // behind.
        if (const auto bound = backend_.bind(); !bound) throw std::runtime_error(bound.error());
        thread_ = std::thread([this] { backend_.serve(); });
        while (!backend_.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BackendServer() {
        backend_.stop();
        thread_.join();
    }
    // Callers give the path without a leading slash, unlike with PageServer::url().
    std::string url(const std::string& path) const { return backend_.baseUrl() + path; }
    std::string caFile() const { return backend_.caFile().string(); }

private:
    SampleBackend backend_;
    std::thread thread_;
};

// The tests' home folder, a fresh one set before GTK or WebKit read it: whatever a page
// could download would land there (or beside it), not in the home of whoever runs them.
class TestHome {
public:
    // The random number keeps runs side by side apart. The home lies one level below the root so
    // that a download climbing out is still found: "../../escape.txt" taken from home/Downloads
    // ends up in root_, which filesHolding() searches.
    TestHome() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("gm-webkit-" + std::to_string(rd()));
        std::filesystem::create_directories(home() / "Downloads");
        // The last argument replaces a value already set. SDL_AUDIODRIVER is set with 0 instead,
        // which keeps a driver chosen by whoever runs the tests.
        setenv("HOME", home().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home() / ".config").c_str(), 1);
    }
    ~TestHome() {
        // With an error code, a folder that cannot be removed is left behind instead of throwing
        // from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::filesystem::path home() const { return root_ / "home"; }
    // Files anywhere under the folder around the home that hold one of these texts.
    std::vector<std::string> filesHolding(const std::vector<std::string>& texts) const {
        std::vector<std::string> found;
        std::error_code ec;
        // The browser may add or remove files during the walk, so errors go into a code and do not
        // throw.
        for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // The longest text looked for, "attachment", has 10 characters, so larger files such
            // as caches need not be read.
            if (!it->is_regular_file(ec) || it->file_size(ec) > 64) continue;
            std::ifstream in(it->path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The whole content has to equal a text; a file that merely contains the word "file"
            // does not count.
            if (std::find(texts.begin(), texts.end(), text) != texts.end()) found.push_back(it->path().string());
        }
        return found;
    }

private:
    std::filesystem::path root_;
};
// Being a global, it is built before main() runs a test and removes the folder when the program
// exits.
const TestHome testHome;

// The browser engine's page processes below this one, with the processor time each has used.
std::map<pid_t, long> webProcesses() {
    // The process table is read once into these maps and searched afterwards, because a page
    // process need not be a direct child and its chain of parents has to be followed.
    std::map<pid_t, std::pair<pid_t, long>> all;  // pid: parent, ticks
    std::map<pid_t, std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The process name stands in parentheses and may itself hold spaces or parentheses, so the
        // last ')' marks where the regular fields begin.
        const auto open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 2));
        std::string state;
        pid_t parent = 0;
        long skip = 0, user = 0, system = 0;
        rest >> state >> parent;
        // Nine fields lie between the parent, field 4, and the user and system times, fields 14
        // and 15.
        for (int i = 0; i < 9; ++i) rest >> skip;
        rest >> user >> system;
        // A killed process stays listed as a zombie until its parent collects it. Counting it
        // would make a closed page look as if it were still running.
        if (state == "Z" || state == "X") continue;
        const pid_t pid = std::stoi(name);
        all[pid] = {parent, user + system};
        names[pid] = stat.substr(open + 1, close - open - 1);
    }
    std::map<pid_t, long> out;
    for (const auto& [pid, info] : all) {
        // Linux cuts this name to 15 characters, so "WebKitWebProcess" is listed without its last
        // letter.
        if (names[pid].rfind("WebKitWebProces", 0) != 0) continue;
        // The walk ends at this process, at process 1, or at a parent that is not in the table,
        // for instance one that ended during the scan.
        for (pid_t up = info.first; up > 1 && all.count(up) != 0; up = all[up].first)
            if (up == getpid()) {
                out[pid] = info.second;
                break;
            }
    }
    return out;
}

class WebKitViewTest : public ::testing::Test, public TempContent {
protected:
    // Either skip leaves some members null. TearDown() still runs after a skip, so it has to cope
    // with a missing window or host.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Engine::Options options;
        options.contentDir = dir_;
        options.seeded = true;
        engine_ = std::make_unique<engine::Engine>(options);
        if (!desktop::DesktopWindow::available()) GTEST_SKIP() << "no window can be opened here";
        window_ = std::make_unique<desktop::DesktopWindow>(*engine_, "Ghost Maze web view test");
        auto host = desktop::WebKitViewHost::open(engine_->log());
        if (!host) GTEST_SKIP() << host.error();
        host_ = std::move(*host);
        // The callback reads window_, so the host must be gone before the window is.
        host_->setPageArea([this] { return window_->playAreaOnScreen(); });
        // The engine gets a plain pointer while host_ keeps the ownership, so TearDown() takes the
        // pointer back before it frees the host.
        web::WebViews::of(*engine_).setHost(host_.get());
        // The game under the page: one magenta panel over the whole canvas.
        auto& canvas = engine_->createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& panel = engine_->createObject("Panel", &canvas);
        // The middle of a canvas of 1080 by 1920, so that a panel of that size covers it fully.
        panel.transform().setLocalPosition({540, 960, 0});
        auto& image = panel.addComponent<engine::Image>();
        image.width = 1080;
        image.height = 1920;
        // About 191, 51, 140 in bytes, far from the green and blue of the test pages.
        image.color = {0.75f, 0.2f, 0.55f, 1.0f};
    }

    void TearDown() override {
        // The views are destroyed, and a frame stepped, while the host is still attached. The host
        // is then detached and freed, followed by the window it reads and the engine the window
        // was built on.
        if (engine_) {
            for (auto* view : engine_->findObjectsOfType<web::WebViewObject>()) engine_->destroy(view->gameObject());
            engine_->stepFrames(1, 1.0f / 60.0f);
        }
        if (engine_) web::WebViews::of(*engine_).setHost(nullptr);
        host_.reset();
        window_.reset();
        engine_.reset();
    }

    // The callbacks are set before loadUrl(), so an early message or error is not missed. Each
    // writes to the same list under its own prefix, which heardStarting() looks for.
    web::WebViewObject& openPage(const std::string& url) {
        auto& view = engine_->createObject("WebViewObject").addComponent<web::WebViewObject>();
        view.init([this](const std::string& t) { heard.push_back("message " + t); },
                  [this](const std::string& t) { heard.push_back("error " + t); },
                  [this, &view](const std::string& t) {
                      heard.push_back("loaded " + t);
                      // The answer comes back as "message ua=...". Tests wait for that line
                      // because it shows that the page has loaded and that script reaches the page
                      // and messages reach the game.
                      view.evaluateJs("Unity.call('ua=' + navigator.userAgent)");
                  });
        view.onLinkOut([this](const std::string& t) { heard.push_back("link out " + t); });
        // The top sixteenth is left to the game, 120 of 1920 for example, so that a screenshot can
        // show both.
        view.setMargins(0, engine_->device().screenHeight / 16, 0, 0);
        view.loadUrl(url);
        view.setVisibility(true);
        return view;
    }

    // Game frames with the window and the pages pumped, until `done` or a time-out.
    template <class Done>
    bool playUntil(Done done, double seconds = 20.0) {
        // The limit is real time, while each turn steps the game by a sixtieth of a second. With a
        // `done` that stays false this is a plain wait during which everything keeps running.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            window_->pumpEvents();
            engine_->stepFrames(1, 1.0f / 60.0f);
            window_->draw();
            if (done()) return true;
            SDL_Delay(10);
        }
        return false;
    }
    std::string logText() const {
        std::string out;
        for (const auto& line : engine_->log().captured()) out += "\n" + line.text;
        return out;
    }
    bool heardStarting(const std::string& prefix) const {
        for (const auto& h : heard)
            if (h.rfind(prefix, 0) == 0) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the host goes before the window and the window
    // before the engine, the same order as in TearDown().
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<desktop::DesktopWindow> window_;
    std::unique_ptr<desktop::WebKitViewHost> host_;
    std::vector<std::string> heard;
};

TEST_F(WebKitViewTest, APageFromALocalServerShowsOverTheGameAndSpeaksThroughItsMessageFunction) {
    PageServer server;
    openPage(server.url("/page.html"));

    ASSERT_TRUE(playUntil([&] { return heardStarting("message ua="); })) << ::testing::PrintToString(heard);
    EXPECT_TRUE(heardStarting("message hello from the page"));
    EXPECT_TRUE(heardStarting("loaded " + server.url("/page.html")));
    EXPECT_TRUE(heardStarting("message ua=Mozilla/5.0"));
    // That no window was opened can only be judged after a wait: this second gives a request for
    // /other.html time to arrive.
    playUntil([] { return false; }, 1.0);
    EXPECT_EQ(server.others, 0) << "the page opened a window";
    ASSERT_TRUE(host_->showsPages());

    const auto on = window_->windowOnScreen();
    const auto file = (dir_ / "page-over-game.png").string();
    // The capture is of the window's place on the screen, so the game and the page over it are
    // judged in one picture.
    ASSERT_EQ(host_->captureScreen({on.x, on.y, on.width, on.height, on.pixelsPerPoint, on.shown}, file).error(), "");
    Screenshot::keep(file, "WebKitViewTest.page-over-game");
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    const auto area = window_->playArea().area;
    const int strip = engine_->device().screenHeight / 16;
    const int x = static_cast<int>(area.x + area.w / 2);
    // The game shows in the margin above the page; the page fills the rest.
    EXPECT_FALSE(Screenshot::near(shot.pixel(x, static_cast<int>(area.y) + strip / 2), {32, 192, 64, 255}, 40));
    EXPECT_TRUE(Screenshot::near(shot.pixel(x, static_cast<int>(area.y + area.h * 0.75f)), {32, 192, 64, 255}, 40));
}

TEST_F(WebKitViewTest, ANewerPageStaysOverAnOlderOneAsTheViewsAreRaisedAgain) {
    PageServer server;
    const int h = engine_->device().screenHeight;
    // With a top margin of 93% the older page keeps only the lowest 7% of the screen, a part the
    // newer page covers as well.
    openPage(server.url("/page.html")).setMargins(0, static_cast<int>(h * 0.93), 0, 0);
    ASSERT_TRUE(playUntil([&] { return heardStarting("message ua="); })) << ::testing::PrintToString(heard);
    playUntil([] { return false; }, 0.3);
    // Without this the next wait would be met at once by the first page's answer.
    heard.clear();
    openPage(server.url("/cover.html"));
    ASSERT_TRUE(playUntil([&] { return heardStarting("message ua="); })) << ::testing::PrintToString(heard);
    // Long enough for the views to be raised again several times.
    playUntil([] { return false; }, 2.0);

    const auto on = window_->windowOnScreen();
    const auto file = (dir_ / "newer-page-on-top.png").string();
    ASSERT_EQ(host_->captureScreen({on.x, on.y, on.width, on.height, on.pixelsPerPoint, on.shown}, file).error(), "");
    Screenshot::keep(file, "WebKitViewTest.newer-page-on-top");
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    const auto area = window_->playArea().area;
    // At 98% of the height both pages overlap, so the colour tells which one is on top.
    const auto bottom = shot.pixel(static_cast<int>(area.x + area.w / 2), static_cast<int>(area.y + area.h * 0.98f));
    EXPECT_TRUE(Screenshot::near(bottom, {32, 64, 192, 255}, 40)) << bottom.r << "," << bottom.g << "," << bottom.b;
}

TEST_F(WebKitViewTest, ASampleBackendPageLoadsOverHttpsWithItsCertificateAndSpeaksToTheGame) {
    BackendServer backend(dir_ / "backend");
    // The certificate has to be trusted before the page is opened, since the backend's address is
    // refused without it.
    ASSERT_EQ(host_->trustCertificateFile(backend.caFile()).error(), "");
    openPage(backend.url("creatives/race_inter.html?enviar_eventos=true"));

    ASSERT_TRUE(playUntil([&] { return heardStarting("message ua="); })) << ::testing::PrintToString(heard);
    EXPECT_TRUE(playUntil([&] { return heardStarting("message shown r-race-inter"); }, 5.0));
    EXPECT_FALSE(heardStarting("error "));
    // One load, after the refused first try that the certificate then allowed.
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& h) { return h.starts_with("loaded "); }),
              1)
        << ::testing::PrintToString(heard);
    // Only the start is compared, so the query that follows the address does not matter.
    EXPECT_TRUE(heardStarting("loaded " + backend.url("creatives/race_inter.html")));
    const auto area = window_->playArea().area;
    const auto file = (dir_ / "backend-page-over-game.png").string();
    const auto pageAt = [&](const Screenshot& shot) {
        return shot.pixel(static_cast<int>(area.x + area.w * 0.1f), static_cast<int>(area.y + area.h * 0.5f));
    };
    // The game's panel, at about 191, 51, 140, passes the bound on red but fails the one on green,
    // so it is not taken for the page.
    const auto isCreative = [](const auto& c) { return c.r > 180 && c.b < 140 && c.g > 80; };
    // A loaded machine may paint the page's window late: look again for a few seconds before
    // deciding the page is not there.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // One second at first and then half a second up to nine times, at most 5.5 seconds of
        // waiting. The captures share one file, so the last one taken is the one kept and judged
        // below.
        playUntil([] { return false; }, attempt == 0 ? 1.0 : 0.5);
        const auto on = window_->windowOnScreen();
        ASSERT_EQ(host_->captureScreen({on.x, on.y, on.width, on.height, on.pixelsPerPoint, on.shown}, file).error(),
                  "");
        Screenshot probe(file);
        ASSERT_TRUE(probe.ok());
        if (isCreative(pageAt(probe))) break;
    }
    Screenshot::keep(file, "WebKitViewTest.backend-page-over-game");
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    const int x = static_cast<int>(area.x + area.w / 2);
    // The margin is left to the game (under a loaded machine the game's window is sometimes
    // read before it is drawn, so only "not the page" is certain); below it the creative's
    // warm orange, not the game's magenta.
    const auto margin = shot.pixel(x, static_cast<int>(area.y) + engine_->device().screenHeight / 64);
    // The game's magenta passes the bounds on red and green, 191 and 51, and is told from the page
    // by its blue of about 140.
    EXPECT_FALSE(margin.r > 150 && margin.g > 50 && margin.b < 100) << margin.r << "," << margin.g << "," << margin.b;
    const auto page = pageAt(shot);
    EXPECT_TRUE(isCreative(page)) << page.r << "," << page.g << "," << page.b;
}

TEST_F(WebKitViewTest, AnHttpsPageIsRefusedWithoutTheCertificateAndTheCertificateServesItsOwnHostOnly) {
    BackendServer backend(dir_ / "backend");
    openPage(backend.url("creatives/race_inter.html"));
    ASSERT_TRUE(playUntil([&] { return heardStarting("error "); })) << ::testing::PrintToString(heard);
    EXPECT_FALSE(heardStarting("message shown"));
    EXPECT_FALSE(heardStarting("loaded "));

    ASSERT_EQ(host_->trustCertificateFile(backend.caFile()).error(), "");
    // Both calls below get this same certificate, so the host name alone decides the different
    // answers.
    GTlsCertificate* certificate = g_tls_certificate_new_from_file(backend.caFile().c_str(), nullptr);
    ASSERT_NE(certificate, nullptr);
    EXPECT_FALSE(host_->allowIfTrusted(certificate, "ads.example.org"));
    EXPECT_TRUE(host_->allowIfTrusted(certificate, "127.0.0.1"));
    // The certificate was created with a reference that belongs to the caller, and it is given
    // back here.
    g_object_unref(certificate);
}

TEST_F(WebKitViewTest, APageCannotLeaveForAnAddressThatIsNotAWebPage) {
    PageServer server;
    openPage(server.url("/leaving.html"));
    ASSERT_TRUE(playUntil([&] {
        for (const auto& line : engine_->log().captured())
            if (line.text.find("navigation to market://details?id=x was refused") != std::string::npos) return true;
        return false;
    })) << ::testing::PrintToString(heard);
}

TEST_F(WebKitViewTest, AClickedLinkToAnotherSiteIsNotFollowedButReportedAndASameSiteLinkLoads) {
    PageServer server;
    PageServer elsewhere;
    const std::string away = elsewhere.url("/other.html");
    const std::string same = server.url("/cover.html");
    // A link, one into a new window, the driver's click on the page's behalf, and a tap that
    // sets the page's address from a script.
    const struct {
        std::string page;
        bool byDriver;  // the driver's click rather than the page's own
        std::string link;
        // The start of the line that must be heard: a report for a link that leaves, a load for
        // one that stays.
        std::string heard;
    } cases[] = {
        {"/link.html?to=" + away, false, away, "link out " + away},
        {"/link.html?target=_blank&to=" + away, false, away, "link out " + away},
        {"/link.html?to=" + away, true, away, "link out " + away},
        {"/tap.html?to=" + away, false, away, "link out " + away},
        {"/link.html?to=/cover.html", false, same, "loaded " + same},
        {"/tap.html?to=/cover.html", false, same, "loaded " + same},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page + (c.byDriver ? " by the driver" : ""));
        heard.clear();
        auto& view = openPage(server.url(c.page));
        ASSERT_TRUE(playUntil([&] { return heardStarting("message ua="); })) << ::testing::PrintToString(heard);
        // The driver's click goes through the view object, with the link's address. The other
        // cases run a click inside the page, which also sets off the onclick of /tap.html.
        if (c.byDriver)
            view.pageClicksLink(c.link);
        else
            view.evaluateJs("document.querySelector('a').click()");
        EXPECT_TRUE(playUntil([&] { return heardStarting(c.heard); }, 10.0)) << ::testing::PrintToString(heard);
        // A link followed by mistake gets half a second more to reach the other server. The count
        // there is not reset between cases, so it has to stay at zero throughout.
        playUntil([] { return false; }, 0.5);
        EXPECT_EQ(elsewhere.others, 0) << "the other site was loaded";
        EXPECT_FALSE(heardStarting("loaded " + away));
        // The view is removed before the next case, so a late line from this page does not mix
        // with the next one's.
        engine_->destroy(view.gameObject());
        engine_->stepFrames(1, 1.0f / 60.0f);
    }
}

TEST_F(WebKitViewTest, AnUnreachablePageReportsAnError) {
    std::string gone;
    {
        // The server lives only in this block. Its port was a real one and is closed again by the
        // time the page is opened, so nothing should answer there.
        PageServer server;
        gone = server.url("/page.html");
    }
    openPage(gone);
    ASSERT_TRUE(playUntil([&] { return heardStarting("error "); })) << ::testing::PrintToString(heard);
    EXPECT_FALSE(heardStarting("loaded "));
}

TEST_F(WebKitViewTest, NoDownloadAPageStartsWritesAFile) {
    PageServer server;
    openPage(server.url("/downloading.html"));
    // A download counts as cancelled when one log line holds both its address and the words of the
    // refusal.
    const auto cancelled = [&](const std::string& what) {
        for (const auto& line : engine_->log().captured())
            if (line.text.find("download of " + what) != std::string::npos &&
                line.text.find("was cancelled") != std::string::npos)
                return true;
        return false;
    };
    // The wait is for the two downloads with a server address; the data and blob links are covered
    // by the search for files.
    EXPECT_TRUE(
        playUntil([&] { return cancelled(server.url("/attachment")) && cancelled(server.url("/file.txt")); }, 10.0))
        << ::testing::PrintToString(heard) << logText();
    // A file still being written gets a second to appear before the folders are searched.
    playUntil([] { return false; }, 1.0);
    // Each download carries its own text, so a file found here tells which of them got through.
    EXPECT_EQ(testHome.filesHolding({"file", "escape", "blob", "attachment"}), std::vector<std::string>{});
}

TEST_F(WebKitViewTest, APageThatFloodsTheAppIsStillHeardToLoadAndLongTextsStayInThePage) {
    PageServer server;
    openPage(server.url("/flooding.html"));
    // The page makes and sends a hundred megabytes first: on a busy machine that takes a while.
    ASSERT_TRUE(playUntil([&] { return heardStarting("loaded "); }, 90.0)) << logText();
    EXPECT_TRUE(heardStarting("message webkit=undefined")) << ::testing::PrintToString(heard);
    // Joining an array of 10485761 empty slots with "x" gives 10485760 characters, the number in
    // the log line. The page sends ten such texts, and each has to be dropped with a line of its
    // own.
    std::size_t oversized = 0;
    for (const auto& line : engine_->log().captured())
        if (line.text == "web view: a message of 10485760 characters from the page is over the limit; dropped")
            ++oversized;
    EXPECT_EQ(oversized, 10u);
    // The first of the small messages was sent after the ten long ones, so dropping those must not
    // stop what follows.
    EXPECT_TRUE(heardStarting("message m0"));
}

TEST_F(WebKitViewTest, ClosingAPageEndsItsWebProcessAtOnceEvenWhenItsScriptIsBusy) {
    PageServer server;
    auto& view = openPage(server.url("/busy.html"));
    ASSERT_TRUE(playUntil([&] { return heardStarting("message busy"); })) << ::testing::PrintToString(heard);
    // Processor times are taken twice, half a second apart, and the page with the endless loop is
    // found as the process whose time grew most.
    const auto before = webProcesses();
    playUntil([] { return false; }, 0.5);
    pid_t busy = 0;
    long most = 0;
    // A process that was missing from the first reading has no earlier time to compare with and is
    // passed over.
    for (const auto& [pid, ticks] : webProcesses())
        if (before.count(pid) != 0 && ticks - before.at(pid) > most) {
            most = ticks - before.at(pid);
            busy = pid;
        }
    ASSERT_NE(busy, 0) << "no busy page process found";

    engine_->destroy(view.gameObject());
    // A script in an endless loop never gets to handle a request to close, so the process itself
    // has to end, and within one second.
    EXPECT_TRUE(playUntil([&] { return webProcesses().count(busy) == 0; }, 1.0));
}

}  // namespace

// GTK, fontconfig and WebKit keep process-wide caches until exit by design.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its plain C name, which is why it stands outside the
    // unnamed namespace. Each line leaves out leaks whose call stack passes through the named
    // library.
    return "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n"
           "leak:libfontconfig.so\nleak:libwebkit2gtk-4.1.so\nleak:libjavascriptcoregtk-4.1.so\nleak:libdbus-1.so\n"
           "leak:libgio-2.0.so\nleak:libcairo.so\nleak:libpango\nleak:libharfbuzz.so\nleak:libX11.so\n";
}
