#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "RewardSimulation.h"
#include "platform/engine/core/Result.h"

// The share of children with 1, 2 ... all pages complete, level by level, as a picture: the
// first page's curve in blue, the last one's in orange, the ones between in grey; each goal
// is a dashed line up to its share, which its curve must pass on the left. Each curve carries
// its page count at 75%; the x axis is labelled every 25 levels, the y axis every 10% (the
// 50% and 90% lines drawn darker).
class RewardChart {
public:
    struct Goal {
        std::size_t pages;
        double share;
        int level;
    };

    RewardChart(const std::vector<RewardSimulation::Child>& children, std::size_t pages, int lastLevel)
        : children_(children), pages_(pages), lastLevel_(lastLevel) {}

    engine::Result<void> write(const std::filesystem::path& file, const std::vector<Goal>& goals) const;

private:
    // Share of children with `pages` pages complete by each level 0 ... lastLevel.
    std::vector<double> curve(std::size_t pages) const;

    const std::vector<RewardSimulation::Child>& children_;
    std::size_t pages_;
    int lastLevel_;
};
