#include "app/WindowPlay.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/GameSession.h"
#include "app/StopSignal.h"
#include "platform/backends/pages/PagesModule.h"
#include "platform/backends/pages/PagesOnDemand.h"
#include "platform/backends/window/WindowModule.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/device/Device.h"
#include "platform/web/WebViews.h"

namespace {
std::unique_ptr<desktop::GameWindow> openWindow(engine::Engine& engine) {
    auto window = desktop::WindowModule::open(engine, "Ghost Maze");
    if (!window) throw std::runtime_error(window.error());
    return std::move(*window);
}
}  // namespace

engine::Result<void> WindowPlay::available() { return desktop::WindowModule::available(); }

WindowPlay::WindowPlay(GameSession& session, std::filesystem::path placementFile)
    : session_(session), placementFile_(std::move(placementFile)), window_(openWindow(session.engine())) {
    restorePlacement();
    openWebViews();
}

WindowPlay::~WindowPlay() {
    savePlacement();
    session_.afterFrame = nullptr;
    session_.screenshot = nullptr;
    web::WebViews::of(session_.engine()).setHost(nullptr);
    webViews_.reset();
}

void WindowPlay::restorePlacement() {
    if (placementFile_.empty()) return;
    if (const auto saved = desktop::WindowPlacement::load(placementFile_, session_.engine().log()))
        window_->place(*saved);
}

void WindowPlay::savePlacement() {
    if (placementFile_.empty()) return;
    if (const auto saved = window_->placement().save(placementFile_); !saved)
        session_.engine().log().warning("window: its place is not kept: " + saved.error());
}

void WindowPlay::openWebViews() {
    auto& views = web::WebViews::of(session_.engine());
    // The browser engine starts with the first page, not with the game.
    webViews_ =
        std::make_unique<desktop::PagesOnDemand>(session_.engine().log(), views.host(), &desktop::PagesModule::open);
    // Pages trust what the game's HTTP client trusts: the sample backend's own certificate. The
    // pages read the file when they open, and say then if they cannot.
    if (const std::string ca = session_.engine().settings().text("http.caFile"); !ca.empty())
        static_cast<void>(webViews_->trustCertificateFile(ca));
    webViews_->setPageArea([this] { return window_->playAreaOnScreen(); });
    views.setHost(webViews_.get());
}

bool WindowPlay::screenshot(const std::string& file) {
    if (!webViews_ || !webViews_->showsPages()) return window_->screenshot(file);
    // The pages are windows of their own: the picture is taken from the screen.
    window_->draw();
    webViews_->pump();
    const auto captured = webViews_->captureScreen(window_->windowOnScreen(), file);
    ENGINE_FAIL_IF(!captured, session_.engine().log(), "screenshot " + file + " not written: " + captured.error(),
                   false);
    return true;
}

void WindowPlay::useDesktopLanguage(const std::function<const char*(const char*)>& read) {
    session_.engine().device().systemLanguage = engine::languageFromEnvironment(read);
}

int WindowPlay::play() {
    useDesktopLanguage([](const char* name) { return std::getenv(name); });
    // Without a script nothing reads the log back: the lines only go to the terminal.
    session_.engine().log().setCapturing(false);
    if (const auto started = session_.start(); !started) {
        std::cerr << "ghostmaze: " << started.error() << '\n';
        return 2;
    }
    // A stop signal ends the game as closing the window does.
    while (StopSignal::received() == 0 && playFrame()) {
    }
    return 0;
}

bool WindowPlay::playFrame() {
    if (!window_->pumpEvents()) return false;
    if (window_->suspended()) {
        window_->waitWhileSuspended();
        return true;
    }
    session_.step(window_->frameSeconds());
    window_->draw();
    window_->paceFrame();
    return true;
}

void WindowPlay::attachToScript() {
    // A script's frames run as fast as they can; closing the window does not stop it.
    session_.afterFrame = [this] {
        window_->pumpEvents();
        window_->draw();
    };
    session_.screenshot = [this](const std::string& file) { return screenshot(file); };
}
