#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

// Steps through the tutorial's pages with a next-page control. The last page stays up
// without that control; its own controls close the tutorial.
class TutorialScript : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> panels;
    engine::Ref<engine::GameObject> button;
    // Position of the next page to show.
    int index = 0;

    void nextButtonPressed();

    static void describe(engine::TypeBuilder<TutorialScript>& t);

protected:
    // The tutorial starts when its object is first shown.
    void started() override;
};
