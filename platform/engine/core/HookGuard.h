#pragma once

#include <exception>
#include <string>

#include "platform/engine/core/Engine.h"

namespace engine {

// The one way to run code one does not own (a behaviour's hook, a timed step, a
// scene-loaded handler, work handed over from another thread): what throws is reported as
// "WHO threw: WHAT" and the caller goes on with the next one. `who` is only asked when
// something threw. False when it did.
template <class Who, class Call>
bool guardHook(Engine& engine, Who&& who, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        engine.reportError(std::string(who()) + " threw: " + e.what());
    } catch (...) {
        engine.reportError(std::string(who()) + " threw an unknown exception");
    }
    return false;
}

}  // namespace engine
