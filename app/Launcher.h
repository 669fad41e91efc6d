#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// What main() does: reads the command line and the settings, makes the session and hands
// it to the script driver. Returns the process's exit code (2 for bad options or settings).
class Launcher {
public:
    static int run(const std::vector<std::string>& args, const std::filesystem::path& executable, std::ostream& out,
                   std::ostream& err);
    // The running program's own file, for finding content/ next to it.
    static std::filesystem::path executablePath(const char* argv0);
};
