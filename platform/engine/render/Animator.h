#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {

// Plays an object's authored animation states. Behaviours fire named triggers
// ("Death", "Win"); the state a trigger leads to is what drawing shows.
// A state may show an object a while after it is entered (`reveal`, `revealOn`,
// `revealAfter`): a fallen plank leaves its hole.
class Animator : public Component {
public:
    std::string state = "Idle";
    std::string revealOn;
    Ref<GameObject> reveal;
    float revealAfter = 0.0f;

    void setTrigger(std::string_view trigger);
    int triggerCount(std::string_view trigger) const;
    // Game seconds since the current state was entered.
    double stateSeconds() const;

    static void describe(TypeBuilder<Animator>& t);

protected:
    void frame() override;

private:
    void setTriggerEntry(const std::string& trigger) { setTrigger(trigger); }
    std::map<std::string, int, std::less<>> counts_;
    double enteredAt_ = 0.0;
    bool revealed_ = false;
};

}  // namespace engine
