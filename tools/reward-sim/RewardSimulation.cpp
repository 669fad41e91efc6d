/*
 * Plays each child through the levels on one shared wheel and one random source, so every draw
 * moves the sequence on for the children after it. Each level adds coins and sometimes a ticket,
 * which are spent on spins at once. Stickers won go into the child's own Album, which reports when
 * a page fills, and that level is recorded. levelReachedBy later reads the recorded levels as a
 * percentile.
 */
#include "RewardSimulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "WheelContent.h"
#include "game/GameManager.h"
#include "platform/engine/core/Random.h"
#include "progress/FortuneWheelSceneManager.h"
#include "progress/SpinWheel.h"
#include "progress/StickersData.h"

namespace {

// Which stickers one child owns, page by page.
class Album {
public:
    explicit Album(const StickersData& store) {
        for (const auto& collection : store.collections) owned_.emplace_back(collection.stickers.size(), false);
        missing_.reserve(owned_.size());
        for (const auto& page : owned_) missing_.push_back(page.size());
    }
    // True when the sticker completes its page.
    bool add(int collection, int sticker) {
        auto& page = owned_.at(static_cast<std::size_t>(collection));
        const auto s = static_cast<std::size_t>(sticker);
        // A duplicate must leave before the count drops, or repeats would complete a page early.
        // It also means a page reports completion only once.
        if (page.at(s)) return false;
        page[s] = true;
        return --missing_[static_cast<std::size_t>(collection)] == 0;
    }
    std::size_t pages() const { return owned_.size(); }

private:
    std::vector<std::vector<bool>> owned_;
    std::vector<std::size_t> missing_;
};

bool isHelp(TypePrize type) {
    return type == TypePrize::GAME_HELP_LANTERN || type == TypePrize::GAME_HELP_LIGHT ||
           type == TypePrize::GAME_HELP_TIME || type == TypePrize::GAME_HELP_GHOST;
}

}  // namespace

std::vector<RewardSimulation::Child> RewardSimulation::run(const Plan& plan) {
    std::vector<Child> children;
    children.reserve(static_cast<std::size_t>(std::max(plan.children, 0)));
    for (int i = 0; i < plan.children; ++i) children.push_back(playChild(plan));
    return children;
}

RewardSimulation::Child RewardSimulation::playChild(const Plan& plan) {
    SpinWheel& wheel = content_.wheel();
    engine::Random& random = content_.random();
    Album album(content_.store());
    Child child;
    // Entries follow the order of completion, not the collection order: the first is whichever
    // page filled first.
    child.pageLevels.assign(album.pages(), 0);
    std::size_t complete = 0;
    int tickets = 0;
    int coins = 0;
    // A child stops once the album is full, so the spin totals cover only the levels up to then.
    for (int level = 1; level <= plan.maxLevel && complete < album.pages(); ++level) {
        // The first run's ticket on the first day, the daily ticket on every later one.
        if ((level - 1) % plan.levelsPerDay == 0) ++tickets;
        coins += random.randomInt(GameManager::kRewardMin, GameManager::kRewardMaxExclusive);
        // Tickets go before coins, and a won ticket can be spent in the same visit. What is left
        // carries over to the next level.
        for (int spin = 0; spin < kSpinsPerVisit && (tickets > 0 || coins >= FortuneWheelSceneManager::kSpinPrice);
             ++spin) {
            if (tickets > 0)
                --tickets;
            else
                coins -= FortuneWheelSceneManager::kSpinPrice;
            ++child.spins;
            wheel.drawPrize();
            const TypePrize type = wheel.prizes.at(static_cast<std::size_t>(wheel.itemNumber)).type;
            if (const auto rarity = SpinWheel::stickerRarity(type)) {
                ++child.stickerPrizes;
                int collection = 0;
                const int sticker = wheel.drawSticker(*rarity, collection).index;
                // Two pages filled after the same level give two equal entries, so the filled
                // entries never decrease.
                if (album.add(collection, sticker)) child.pageLevels[complete++] = level;
            } else if (type == TypePrize::WHEEL_TICKET) {
                ++child.ticketPrizes;
                ++tickets;
            } else if (isHelp(type)) {
                ++child.helpPrizes;
            }
        }
    }
    return child;
}

int levelReachedBy(const std::vector<RewardSimulation::Child>& children, std::size_t pages, double share) {
    if (children.empty() || pages == 0) return 0;
    constexpr int kNever = std::numeric_limits<int>::max();
    std::vector<int> levels;
    levels.reserve(children.size());
    for (const auto& child : children) {
        const int level = pages <= child.pageLevels.size() ? child.pageLevels[pages - 1] : 0;
        // An unsorted 0 would count as the earliest level, so it becomes the largest int and sorts
        // last.
        levels.push_back(level == 0 ? kNever : level);
    }
    std::sort(levels.begin(), levels.end());
    const auto needed = static_cast<std::size_t>(std::ceil(share * static_cast<double>(levels.size())));
    const int level = levels[std::clamp<std::size_t>(needed, 1, levels.size()) - 1];
    return level == kNever ? 0 : level;
}
