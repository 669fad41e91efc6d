#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// SDL loads the X libraries when its video starts and unloads them when it stops. What
// they cache would then read as leaked, in code the leak checker can no longer name.
// Holding the video open for the whole run keeps them loaded until the process ends.
class SdlTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override { SDL_InitSubSystem(SDL_INIT_VIDEO); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SdlTestEnvironment);

}  // namespace

// SDL's session-bus connection stays open until exit by design (closing it would break
// other users of the bus in the process).
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The window tests play the game with its desktop web view, whose GTK and WebKit threads
// keep process-wide caches and make the leak checker's stop-the-world step crash at exit.
// The game's own code is leak-checked by the other test programs and the scenarios.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
