#pragma once

#include "platform/controls/ViewTarget.h"

// Something that is drawn only while a field of view sees it. The field of view calls
// OnFOVEnter() when it comes into view and OnFOVLeave() when it goes out of it.
class IHideable : public controls::ViewTarget {
public:
    void OnFOVEnter() override = 0;
    void OnFOVLeave() override = 0;
};
