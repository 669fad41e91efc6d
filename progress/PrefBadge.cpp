/*
 * Reads the badge's number from the preferences, defaulting to 0.
 */
#include "progress/PrefBadge.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/store/PreferenceStore.h"

int PrefBadge::saved() const { return engine().prefs().getInt(key_, 0); }
