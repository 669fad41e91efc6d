#include "app/WindowPlay.h"

#include <iostream>
#include <string>

#include "app/GameSession.h"
#include "platform/backends/sdl/DesktopWindow.h"

bool WindowPlay::available() { return desktop::DesktopWindow::available(); }

WindowPlay::WindowPlay(GameSession& session)
    : session_(session), window_(std::make_unique<desktop::DesktopWindow>(session.engine(), "Ghost Maze")) {}

WindowPlay::~WindowPlay() {
    session_.afterFrame = nullptr;
    session_.screenshot = nullptr;
}

int WindowPlay::play() {
    std::string error;
    if (!session_.start(error)) {
        std::cerr << "ghostmaze: " << error << '\n';
        return 2;
    }
    while (window_->pumpEvents()) {
        session_.step(window_->frameSeconds());
        window_->draw();
        window_->paceFrame();
    }
    return 0;
}

void WindowPlay::attachToScript() {
    // A script's frames run as fast as they can; closing the window does not stop it.
    session_.afterFrame = [this] {
        window_->pumpEvents();
        window_->draw();
    };
    session_.screenshot = [this](const std::string& file) { return window_->screenshot(file); };
}
