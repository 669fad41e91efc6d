// reward-sim: how soon children complete the album pages of the shipped content.
//
//   reward-sim [--content DIR] [--children N] [--seed S] [--levels-per-day N]
//              [--max-level N] [--chart FILE.png] [--check]
//
// Prints the wheel's prize shares and the collections as the content holds them, then the
// level by which half the children and nine in ten had completed 1 ... all pages. With
// --check it exits 1 when a goal is missed: the first page by level 25 for half the
// children and by level 45 for nine in ten, every page by level 150 for half of them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "RewardChart.h"
#include "RewardSimulation.h"
#include "WheelContent.h"
#include "platform/engine/data/FieldCodec.h"
#include "progress/SpinWheel.h"
#include "progress/StickersData.h"

namespace {

// The last level on the chart's x axis, whatever --max-level says; the printed table and the goals
// still use every level played.
constexpr int kChartLevels = 200;

struct Options {
    std::filesystem::path content = GM_SOURCE_DIR "/content";
    std::filesystem::path chart;
    std::uint64_t seed = 1;
    bool check = false;
    RewardSimulation::Plan plan;
};

// Accepts text that is a decimal number to its end: the first test refuses text without digits,
// the second refuses "12x". A value too large for strtoll comes back as the largest long long,
// which the upper limits in parse refuse for the int options. The value is written to out even
// when the result is false.
bool number(const char* text, long long min, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && out >= min;
}

// A value that fails its check makes its whole condition false and falls through to the last else,
// so "--children 0" is refused like an unknown option. When an option is repeated, the last one
// wins. After a false return the options may be partly filled.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            options.check = true;
            continue;
        }
        // Every option other than --check takes a value, so one standing last without it is
        // refused here, before its name is looked at.
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        long long n = 0;
        if (arg == "--content")
            options.content = value;
        else if (arg == "--chart")
            options.chart = value;
        else if (arg == "--seed" && number(value, 0, n))
            options.seed = static_cast<std::uint64_t>(n);
        else if (arg == "--children" && number(value, 1, n) && n <= 1000000)
            options.plan.children = static_cast<int>(n);
        else if (arg == "--levels-per-day" && number(value, 1, n) && n <= 1000)
            options.plan.levelsPerDay = static_cast<int>(n);
        else if (arg == "--max-level" && number(value, 1, n) && n <= 100000)
            options.plan.maxLevel = static_cast<int>(n);
        else
            return false;
    }
    return true;
}

void printContent(const WheelContent& content) {
    const SpinWheel& wheel = content.wheel();
    // Sectors with the same prize type are added together, so the list has one line per type,
    // sorted by the printed name.
    std::map<std::string, float> weights;
    for (const Prize& prize : wheel.prizes)
        weights[engine::FieldCodec<TypePrize>::print(prize.type)] += prize.probability;
    std::printf("wheel: %zu sectors\n", wheel.prizes.size());
    for (const auto& [type, weight] : weights)
        std::printf("  %-18s %5.1f%%\n", type.c_str(), wheel.sum > 0.0f ? weight / wheel.sum : 0.0f);
    std::printf("collections (NORMAL/PREMIUM/VIP):\n");
    for (const Collection& collection : content.store().collections) {
        int count[3] = {0, 0, 0};
        // The sticker type's number picks the column, so the heading above relies on the enum's
        // order; the remainder keeps a larger number inside the array.
        for (const Sticker& sticker : collection.stickers) ++count[static_cast<int>(sticker.type) % 3];
        std::printf("  %-18s %d/%d/%d\n", collection.name.c_str(), count[0], count[1], count[2]);
    }
}

// Level 0 is how levelReachedBy says that the share was not reached.
std::string levelText(int level) { return level == 0 ? "never" : std::to_string(level); }

}  // namespace

// Returns 2 when the arguments, the content or the chart fail, 1 when --check is given and a goal
// is missed, and 0 otherwise.
int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: reward-sim [--content DIR] [--children N] [--seed S] [--levels-per-day N] "
                     "[--max-level N] [--chart FILE.png] [--check]\n");
        return 2;
    }
    WheelContent content(options.content, options.seed);
    // This must come before anything uses the content, because the wheel and the store may be
    // missing after a failed load.
    if (!content.error().empty()) {
        std::fprintf(stderr, "reward-sim: %s\n", content.error().c_str());
        return 2;
    }
    printContent(content);

    const auto children = RewardSimulation(content).run(options.plan);
    const std::size_t pages = content.store().collections.size();
    std::printf("%d children, seed %llu, %d levels a day, no videos\n", options.plan.children,
                static_cast<unsigned long long>(options.seed), options.plan.levelsPerDay);
    std::printf("pages complete   median level   nine in ten by level\n");
    for (std::size_t k = 1; k <= pages; ++k)
        std::printf("  %zu %20s %22s\n", k, levelText(levelReachedBy(children, k, 0.5)).c_str(),
                    levelText(levelReachedBy(children, k, 0.9)).c_str());
    // The sums need more than an int: a million children with 3000 spins each already make 3
    // billion.
    long long spins = 0, stickers = 0, helps = 0, tickets = 0;
    for (const auto& child : children) {
        spins += child.spins;
        stickers += child.stickerPrizes;
        helps += child.helpPrizes;
        tickets += child.ticketPrizes;
    }
    // With no spins the divisor becomes 1, so the shares print as 0.0% instead of dividing by
    // zero. Spins that won another kind of prize count here too, so the three shares may add up to
    // less than 100%.
    const double all = spins > 0 ? static_cast<double>(spins) : 1.0;
    std::printf("spins won: stickers %.1f%%, helps %.1f%%, tickets %.1f%%\n", 100.0 * stickers / all,
                100.0 * helps / all, 100.0 * tickets / all);

    // The last goal takes its page count from the content. With no collections that count is 0,
    // levelReachedBy answers 0, and the goal is missed.
    const std::vector<RewardChart::Goal> goals = {{1, 0.5, 25}, {1, 0.9, 45}, {pages, 0.5, 150}};
    if (!options.chart.empty()) {
        if (const auto written = RewardChart(children, pages, kChartLevels).write(options.chart, goals); !written) {
            std::fprintf(stderr, "reward-sim: %s\n", written.error().c_str());
            return 2;
        }
        std::printf("chart: %s\n", options.chart.string().c_str());
    }
    bool met = true;
    for (const auto& goal : goals) {
        const int level = levelReachedBy(children, goal.pages, goal.share);
        // Level 0 has to be ruled out first, since "never" would otherwise pass as earlier than
        // any goal. For a goal at level 25, 25 is met and 26 is missed.
        const bool ok = level != 0 && level <= goal.level;
        // The loop goes on after a miss, so each goal gets its line.
        met = met && ok;
        std::printf("goal: %zu page(s) by level %d for %.0f%% of children: level %s, %s\n", goal.pages, goal.level,
                    goal.share * 100.0, levelText(level).c_str(), ok ? "met" : "MISSED");
    }
    return options.check && !met ? 1 : 0;
}
