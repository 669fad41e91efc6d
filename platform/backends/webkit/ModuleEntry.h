#pragma once

#include <string>

namespace engine {
class Log;
}
namespace desktop {
class DesktopPages;
}

// What the pages module offers the program that loads it (PagesModule): the WebKitGTK
// pages, or nullptr with the reason when GTK cannot start on this display.
extern "C" desktop::DesktopPages* gm_open_desktop_pages(engine::Log& log, std::string& error);
