#pragma once

#include <string>

namespace engine {
class BuildSettings;
}

// The address of a page on the static page server ("pages.host"). Pages come over HTTPS
// only: they are shown in a web view with a script bridge, which must not be open to
// whoever sits on the network.
std::string serverPage(const engine::BuildSettings& settings, const std::string& path);
