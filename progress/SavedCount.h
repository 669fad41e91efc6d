#pragma once

namespace engine {
class PreferenceStore;
}

// Additions to a saved count ("level", "coins", a help count, the wheel tickets) saturate at
// the int32 limits instead of overflowing on an absurd saved value.
class SavedCount {
public:
    static void add(engine::PreferenceStore& prefs, const char* key, long long amount);
    static int clamp(long long value);
};
