/*
 * Times two operations of the preference store, each on a store already holding 300 integer
 * entries: a lookup by name, and a write to one entry followed by a flush to a file. Setting up
 * and filling the store happen before the timed loop, so they stay out of the result.
 */
#include "platform/engine/core/Log.h"
#include "platform/engine/store/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void fill300(engine::PreferenceStore& store) {
    for (int i = 0; i < 300; ++i) store.setInt("key" + std::to_string(i), i);
}

// Game code reads settings every frame, so a lookup must stay cheap with a full store.
void BM_PrefReadInt(benchmark::State& state) {
    engine::Log log;
    engine::PreferenceStore store(log);
    store.open("");
    fill300(store);
    const std::string key = "key150";
    for (auto _ : state) {
        // Without this sink the compiler could drop a lookup whose result nobody uses.
        benchmark::DoNotOptimize(store.getInt(key));
    }
}
BENCHMARK(BM_PrefReadInt);

void BM_PrefFlush300Keys(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so from here on the string holds the folder's
    // real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a scratch folder");
        return;
    }
    engine::Log log;
    engine::PreferenceStore store(log);
    store.open(fs::path(pattern) / "bench.prefs");
    fill300(store);
    for (auto _ : state) {
        store.setInt("key0", static_cast<std::int32_t>(state.iterations()));
        if (!store.flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
    // A failed flush leaves the loop by break, not return, so the folder is removed then too. The
    // error code keeps a failed removal from throwing.
    std::error_code ec;
    fs::remove_all(pattern, ec);
}
BENCHMARK(BM_PrefFlush300Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
