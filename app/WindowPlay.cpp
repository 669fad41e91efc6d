#include "app/WindowPlay.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/GameSession.h"
#include "app/StopSignal.h"
#include "platform/backends/sdl/DesktopWindow.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"

bool WindowPlay::available() { return desktop::DesktopWindow::available(); }

WindowPlay::WindowPlay(GameSession& session)
    : session_(session), window_(std::make_unique<desktop::DesktopWindow>(session.engine(), "Ghost Maze")) {}

WindowPlay::~WindowPlay() {
    session_.afterFrame = nullptr;
    session_.screenshot = nullptr;
}

void WindowPlay::useDesktopLanguage(const std::function<const char*(const char*)>& read) {
    session_.engine().device().systemLanguage = engine::languageFromEnvironment(read);
}

int WindowPlay::play() {
    useDesktopLanguage([](const char* name) { return std::getenv(name); });
    std::string error;
    if (!session_.start(error)) {
        std::cerr << "ghostmaze: " << error << '\n';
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
    session_.screenshot = [this](const std::string& file) { return window_->screenshot(file); };
}
