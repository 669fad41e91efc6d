#pragma once

namespace controls {

// Implemented by components that want to know whether a field of view sees them.
// The component itself is the target: its object's position is looked at, and its
// object's colliders (and those of its children) do not hide it from view.
class ViewTarget {
public:
    virtual ~ViewTarget() = default;

    virtual void OnFOVEnter() = 0;
    virtual void OnFOVLeave() = 0;

protected:
    ViewTarget() = default;
    ViewTarget(const ViewTarget&) = default;
    ViewTarget& operator=(const ViewTarget&) = default;
};

}  // namespace controls
