#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/ui/Image.h"

// Steps through the tutorial's pages with a next-page control. The last page stays up
// without that control; its own controls close the tutorial. A back control, one dot a
// page and opening it again from the start are this game's own additions.
class TutorialScript : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> panels;
    engine::Ref<engine::GameObject> button;
    // Position of the next page to show.
    int index = 0;
    // Optional: the previous-page control and one dot a page, the current one lit.
    engine::Ref<engine::GameObject> backButton;
    std::vector<engine::Ref<engine::Image>> dots;
    engine::Color dotColor;
    engine::Color currentDotColor;

    void nextButtonPressed();
    void previousButtonPressed();
    // Shows the tutorial again from its first page (the settings' "how to play").
    void showAgain();

    static void describe(engine::TypeBuilder<TutorialScript>& t);

protected:
    // The tutorial starts when its object is first shown.
    void started() override;

private:
    void showFirstPage();
    void showControls();
    bool started_ = false;
};
