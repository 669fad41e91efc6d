#pragma once

#include "Component.h"
#include "Routine.h"

namespace engine {

// The base of the game's scripted components: a component that can own timed steps.
class Behaviour : public Component {
public:
    // Runs the routine at once up to its first wait. It ends when this behaviour is
    // destroyed or its object is hidden.
    void startRoutine(Routine routine);
    void stopAllRoutines();
};

}  // namespace engine
