#pragma once

#include <cstddef>
#include <vector>

class WheelContent;

// Children who play the levels in order and then replay them, a few levels a day, and
// spend every wheel ticket and every spin's worth of coins on the wheel after each level;
// no videos. The draws are the game's own wheel and sticker store's; the children's
// tickets, coins and stickers are kept here, so nothing is saved.
class RewardSimulation {
public:
    struct Plan {
        int children = 2000;
        int levelsPerDay = 5;
        // Levels a child plays at most; a page not complete by then counts as never.
        int maxLevel = 400;
    };

    // One child's history. pageLevels[k] is the level after which the child's k + 1st page
    // became complete; 0 when that did not happen within the plan's levels.
    struct Child {
        std::vector<int> pageLevels;
        int spins = 0;
        int stickerPrizes = 0;
        int helpPrizes = 0;
        int ticketPrizes = 0;
    };

    explicit RewardSimulation(WheelContent& content) : content_(content) {}

    std::vector<Child> run(const Plan& plan);

    // Spins one visit to the wheel may chain through won tickets before the simulation
    // calls the table endless (a wheel of tickets only).
    static constexpr int kSpinsPerVisit = 10000;

private:
    Child playChild(const Plan& plan);

    WheelContent& content_;
};

// The level by which the given share of children (0.5 for the median, 0.9 for nine in ten)
// had completed `pages` pages; 0 when that share never got there.
int levelReachedBy(const std::vector<RewardSimulation::Child>& children, std::size_t pages, double share);
