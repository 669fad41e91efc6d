#pragma once

#include <cstddef>

namespace engine {
class GameObject;
}

// The children of an SDK adapter's object that stand in for its ads in the test hooks.
namespace placeholders {

inline constexpr std::size_t kBanner = 0;
inline constexpr std::size_t kInterstitial = 1;
inline constexpr std::size_t kRewarded = 2;

// Shows or hides child `child` of `adapter`; a missing child is logged.
void show(engine::GameObject& adapter, std::size_t child, bool visible);

}  // namespace placeholders
