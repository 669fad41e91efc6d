/*
 * Records sound actions as "kind clipName" lines; at 10000 entries the oldest 5000 go first.
 */
#include "AudioSystem.h"

namespace engine {

void AudioSystem::trace(std::string_view kind, std::string_view clipName) {
    constexpr std::size_t kMax = 10000;
    if (traced_.size() >= kMax) traced_.erase(traced_.begin(), traced_.begin() + kMax / 2);
    traced_.push_back(std::string(kind) + " " + std::string(clipName));
}

}  // namespace engine
