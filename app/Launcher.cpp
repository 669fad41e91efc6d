/*
 * Takes the program from its arguments to its exit code. Help and the window probe answer and
 * leave early; any other run checks for a window if it needs one, loads the settings, locks the
 * preference file and only then builds the session. The session is played by a script, a window or
 * both, and ended afterwards so that unsaved preferences are written. Refusals along the way share
 * one helper and exit code 2.
 */
#include "app/Launcher.h"

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/StopSignal.h"
#include "app/WindowPlay.h"
#include "platform/backends/window/WindowPlacement.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/store/FileLock.h"
#include "platform/engine/store/PreferenceStore.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

int refuse(std::ostream& err, const std::string& why) {
    err << "ghostmaze: " << why << '\n';
    return 2;
}

// The desktop game keeps its progress in the user's data folder unless told otherwise.
std::filesystem::path userPrefsFile() {
    // A variable that is set but empty counts as unset. With only HOME=/home/me the file is
    // /home/me/.local/share/ghostmaze/prefs.json. When neither is set, or the folder cannot be
    // made, the empty path leaves the store in memory.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path dir;
    if (data != nullptr && *data != '\0')
        dir = data;
    else if (home != nullptr && *home != '\0')
        dir = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    dir /= "ghostmaze";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return ec ? std::filesystem::path() : dir / "prefs.json";
}

// Two copies on one store would each save over the other's progress.
engine::Result<void> lockPrefs(engine::FileLock& lock, const std::filesystem::path& file, std::ostream& err) {
    std::string problem;
    // Only Busy stops the launch; Failed warns and lets the game start without the lock.
    switch (lock.acquire(file, problem)) {
        case engine::FileLock::Result::Held:
            return {};
        case engine::FileLock::Result::Busy:
            return engine::fail("another copy of the game is already running with " + file.string() +
                                "; close it first (or give this one its own --prefs FILE)");
        case engine::FileLock::Result::Failed:
            // Not a second copy: the store reports its own trouble with the file.
            err << "ghostmaze: warning: " << problem << "; two copies could not be told apart\n";
            return {};
    }
    return {};
}

int play(GameSession& session, const CommandLine& options, const std::filesystem::path& prefsFile, std::ostream& out,
         std::ostream& err) {
    if (options.headless) return ScriptDriver(session, out, err).runFile(options.script);
    // Declared outside the try so that the window lives until the script or the play loop has
    // returned.
    std::unique_ptr<WindowPlay> window;
    // Making the window can still fail after available() has said yes; a runtime_error then
    // becomes an ordinary refusal instead of leaving run().
    try {
        // The window's place is kept beside the progress; a store in memory keeps none.
        const auto placement = prefsFile.empty() ? prefsFile : desktop::WindowPlacement::fileBeside(prefsFile);
        window = std::make_unique<WindowPlay>(session, placement);
    } catch (const std::runtime_error& e) {
        return refuse(err, e.what());
    }
    if (options.script.empty()) return window->play();
    window->attachToScript();
    return ScriptDriver(session, out, err).runFile(options.script);
}

}  // namespace

std::filesystem::path Launcher::executablePath(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running binary whatever the working directory or argv0. Where
    // it cannot be read, argv0 is made absolute against the current directory.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : "ghostmaze", ec);
}

int Launcher::run(const std::vector<std::string>& args, const std::filesystem::path& executable, std::ostream& out,
                  std::ostream& err) {
    const auto options = CommandLine::parse(args, executable);
    if (!options) return refuse(err, options.error() + "\n" + CommandLine::usage());
    if (options->help) {
        out << CommandLine::usage();
        return 0;
    }
    // Only a window loads the window module: a headless run never asks.
    if (options->hasWindowProbe) {
        const auto window = WindowPlay::available();
        if (window) return 0;
        err << "ghostmaze: no window can be opened here: " << window.error() << '\n';
        return 1;
    }
    // Asked before the settings, the lock and the session, so a refusal here leaves the preference
    // file untouched.
    if (!options->headless)
        if (const auto window = WindowPlay::available(); !window)
            return refuse(err, "no window can be opened here: " + window.error() +
                                   "; run a script with --headless --script FILE");

    engine::BuildSettings settings;
    if (const auto loaded = settings.load(options->contentDir / engine::BuildSettings::kFileName); !loaded)
        return refuse(err, loaded.error());
    // Applied after the file is loaded, so that the command line has the last word.
    for (const auto& [key, value] : options->settings)
        if (const auto set = settings.override(key, value); !set)
            return refuse(err, "--set " + key + ": " + set.error());

    GameSession::Config config;
    config.contentDir = options->contentDir;
    config.prefsFile = options->prefs;
    // A headless run without --prefs keeps the empty path, so a script does not touch the player's
    // own progress.
    if (config.prefsFile.empty() && !options->headless) config.prefsFile = userPrefsFile();
    // CommandLine::check() lets this through only with a named --prefs file, so the default file
    // chosen above is not deleted.
    config.freshPrefs = options->freshPrefs;
    config.seed = options->seed;
    config.keepLog = options->keepLog;
    config.logEcho = &err;
    // Taken before anything touches the file, --fresh-prefs included.
    engine::FileLock lock;
    // The lock is declared before the session and so is destroyed after it: the file stays locked
    // until the engine and its store are gone.
    if (!config.prefsFile.empty())
        if (const auto locked = lockPrefs(lock, config.prefsFile, err); !locked) return refuse(err, locked.error());
    StopSignal::install();
    // A headless run leaves the locale empty, so its device profile does not vary with the
    // machine's LANG.
    if (!options->headless) {
        const char* locale = std::getenv("LANG");
        config.deviceLocale = locale != nullptr ? locale : "";
    }
    GameSession session(config, std::move(settings));
    // The store is opened in the session's constructor, so its refusal can only be read now.
    // Returning here skips end() and with it the flush.
    if (const auto& refusal = session.engine().prefs().refusal(); !refusal.empty()) return refuse(err, refusal);
    const int code = play(session, *options, config.prefsFile, out, err);
    session.end();
    return code;
}
