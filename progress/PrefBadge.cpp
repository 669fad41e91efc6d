/*
 * Fetches the badge's number afresh on every call, with a missing key read as 0.
 */
#include "progress/PrefBadge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PreferenceStore.h"

int PrefBadge::saved() const { return engine().prefs().getInt(key_, 0); }
