#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// Stand-in of the social network's app-events SDK: it records every event it is
// given and can append them, one a line, to a file for QA.
class AppEvents {
public:
    static void logAppEvent(std::string_view name);

    // Events since the last take, oldest first.
    static std::vector<std::string> take();
    static const std::vector<std::string>& pending();
    static void setEventFile(std::filesystem::path file);
    // Back to a fresh process (tests).
    static void reset();
};

}  // namespace sdk
