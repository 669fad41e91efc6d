#pragma once

namespace desktop {

// A part of the game's window on the screen, in screen points, and how many of the game's
// pixels make one point: where windows of others (web views) are kept over it.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double pixelsPerPoint = 1.0;
    // False while the window is hidden or minimised.
    bool shown = true;

    bool operator==(const ScreenArea&) const = default;
};

}  // namespace desktop
