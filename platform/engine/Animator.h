#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Component.h"
#include "TypeRegistry.h"

namespace engine {

// Plays an object's authored animation states. Behaviours fire named triggers
// ("Death", "Win"); the state a trigger leads to is what drawing shows.
class Animator : public Component {
public:
    std::string state = "Idle";

    void setTrigger(std::string_view trigger);
    int triggerCount(std::string_view trigger) const;

    static void describe(TypeBuilder<Animator>& t) {
        t.field("state", &Animator::state).entry("SetTrigger", &Animator::setTriggerEntry);
    }

private:
    void setTriggerEntry(std::string trigger) { setTrigger(trigger); }
    std::map<std::string, int, std::less<>> counts_;
};

}  // namespace engine
