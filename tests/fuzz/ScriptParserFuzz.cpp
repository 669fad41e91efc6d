// Any script text: the driver reads and checks every line without crashing, and what it
// says about a bad line stays short and printable.
#include <sstream>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "tests/fuzz/FuzzScratch.h"

namespace {

constexpr std::size_t kLongestMessage = 1024;

bool printable(const std::string& text) {
    for (const char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GameSession session(GameSession::Config{});
    std::ostringstream out, err;
    ScriptDriver driver(session, out, err);
    const int code = driver.check(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.gms");
    if (code != 0 && code != 2) fuzzFailure("check gave exit code " + std::to_string(code));
    if ((code == 2) != !err.str().empty()) fuzzFailure("a refusal without a message, or a message without one");
    if (err.str().size() > kLongestMessage) fuzzFailure("message of " + std::to_string(err.str().size()) + " bytes");
    if (!printable(err.str())) fuzzFailure("message with control bytes");
    return 0;
}
