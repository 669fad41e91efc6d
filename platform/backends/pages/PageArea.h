#pragma once

namespace desktop {

// Where the game's page (its play area) is on the screen, in screen points, and how many
// of the game's pixels make one point. Web view margins are in the game's pixels.
struct PageArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double pixelsPerPoint = 1.0;
    // False while the game's window is hidden or minimised: no page shows then.
    bool shown = true;

    bool operator==(const PageArea&) const = default;
};

}  // namespace desktop
