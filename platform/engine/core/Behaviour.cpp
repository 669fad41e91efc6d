/*
 * Hands timed steps to the scheduler with this behaviour as their owner; a routine for a hidden
 * object is logged and dropped, not kept for later.
 */
#include "Behaviour.h"

#include "Engine.h"
#include "GameObject.h"
#include "RoutineScheduler.h"

namespace engine {

void Behaviour::startRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        engine().log().error("cannot start a timed step on \"" + gameObject().path() + "\": the object is hidden");
        return;
    }
    engine().routines().start(*this, std::move(routine));
}

void Behaviour::stopAllRoutines() { engine().routines().stopAll(*this); }

}  // namespace engine
