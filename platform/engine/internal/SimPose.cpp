/*
 * Logs only the first of a run of bad poses; `usable` clears the flag on a good one, re-arming the
 * warning.
 */
#include "SimPose.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace engine::simpose {

bool unusable(bool& warned, const GameObject& o, Log& log) {
    if (!warned)
        log.warning("physics: \"" + o.path() +
                    "\" has a position or rotation that is not a number; its last good one is kept");
    warned = true;
    return false;
}

}  // namespace engine::simpose
