/*
 * Adds to a saved number without letting it wrap.
 */
#include "progress/SavedCount.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/store/PreferenceStore.h"

void SavedCount::add(engine::PreferenceStore& prefs, const char* key, long long amount) {
    // Widening comes before the addition, so 2147483647 + 1 reaches clamp intact and is stored as
    // 2147483647.
    prefs.setInt(key, clamp(static_cast<long long>(prefs.getInt(key, 0)) + amount));
}

int SavedCount::clamp(long long value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}
