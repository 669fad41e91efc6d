/*
 * Turns raw key, pointer and stick reports into held state plus one-frame edges. An edge is set
 * only when the held state really changes, and endFrame() clears the edges while held keys,
 * positions and the stick stay.
 */
#include "Input.h"

#include <algorithm>

namespace engine {

void Input::keyDown(std::string_view key) {
    // A repeated report for a held key inserts nothing, so it makes no new press.
    if (held_.emplace(key).second) pressed_.emplace(key);
}

void Input::keyUp(std::string_view key) {
    if (auto it = held_.find(key); it != held_.end()) {
        held_.erase(it);
        released_.emplace(key);
    }
}

void Input::pointerDown(float x, float y) {
    pointer_.x = x;
    pointer_.y = y;
    // Tested before `held` is set below; a second press while held only moves the pointer.
    if (!pointer_.held) pointer_.pressedThisFrame = true;
    pointer_.held = true;
}

void Input::pointerMove(float x, float y) {
    pointer_.x = x;
    pointer_.y = y;
}

void Input::pointerUp(float x, float y) {
    pointer_.x = x;
    pointer_.y = y;
    // A press and release within one frame leave both edges set and `held` false.
    if (pointer_.held) pointer_.releasedThisFrame = true;
    pointer_.held = false;
}

void Input::setStick(float horizontal, float vertical) {
    stickH_ = std::clamp(horizontal, -1.0f, 1.0f);
    stickV_ = std::clamp(vertical, -1.0f, 1.0f);
}

void Input::endFrame() {
    pressed_.clear();
    released_.clear();
    pointer_.pressedThisFrame = false;
    pointer_.releasedThisFrame = false;
    focusLost_ = false;
}

}  // namespace engine
