#include "app/Launcher.h"

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/Settings.h"

namespace {

int refuse(std::ostream& err, const std::string& why) {
    err << "ghostmaze: " << why << '\n';
    return 2;
}

}  // namespace

std::filesystem::path Launcher::executablePath(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : "ghostmaze", ec);
}

int Launcher::run(const std::vector<std::string>& args, const std::filesystem::path& executable, std::ostream& out,
                  std::ostream& err) {
    std::string error;
    const auto options = CommandLine::parse(args, executable, error);
    if (!options) return refuse(err, error + "\n" + CommandLine::usage());
    if (options->help) {
        out << CommandLine::usage();
        return 0;
    }
    // This build has no window backend yet: the probe says no, and play needs --headless.
    if (options->hasWindowProbe) return 1;
    if (!options->headless) return refuse(err, "this build has no window; run a script with --headless --script FILE");

    Settings settings;
    if (!settings.load(options->contentDir / Settings::kFileName, error)) return refuse(err, error);
    for (const auto& [key, value] : options->settings)
        if (!settings.override(key, value, error)) return refuse(err, "--set " + key + ": " + error);

    GameSession::Config config;
    config.contentDir = options->contentDir;
    config.prefsFile = options->prefs;
    config.freshPrefs = options->freshPrefs;
    config.seed = options->seed;
    config.keepLog = options->keepLog;
    config.logEcho = &err;
    GameSession session(config, std::move(settings));
    ScriptDriver driver(session, out, err);
    return driver.runFile(options->script);
}
