// Any bytes in the store file: opening never crashes or hangs, and whatever the store keeps
// comes back unchanged after a save and a reload.
#include "platform/engine/core/Log.h"
#include "platform/engine/store/PreferenceStore.h"
#include "tests/fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzScratch scratch("prefs");
    scratch.clear();
    const auto file = scratch.dir() / "prefs.json";
    FuzzScratch::write(file, std::string_view(reinterpret_cast<const char*>(data), size));

    engine::Log log;
    log.setDebugEnabled(false);
    auto kept = [&] {
        engine::PreferenceStore first(log);
        first.open(file);
        if (!first.flush()) fuzzFailure("the kept entries could not be saved");
        return first.entries();
    }();
    engine::PreferenceStore second(log);
    second.open(file);
    if (second.entries() != kept) fuzzFailure("a save and a reload changed the entries");
    return 0;
}
