/*
 * Translates the tag names in colliders' meets lists into Box2D category and mask bits. Bits are
 * handed out as lists are read and are not taken back, so a newly named tag can move existing
 * colliders out of the shared category; tagsChanged() reports that until refiltered() notes the
 * current state.
 */
#include "CollisionFilters.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

namespace {
constexpr std::uint16_t kOtherTags = 1;
constexpr std::uint16_t kEverything = 0xFFFF;
// A filter has 16 category bits and the lowest is kOtherTags, which leaves 15.
constexpr std::size_t kMaxFilterTags = 15;
}  // namespace

std::uint16_t CollisionFilters::categoryOf(const std::string& tag) const {
    // Index 0 gives 2, index 1 gives 4, and index 14 gives 0x8000, the top bit.
    for (std::size_t i = 0; i < tags_.size(); ++i)
        if (tags_[i] == tag) return static_cast<std::uint16_t>(2u << i);
    return kOtherTags;
}

// Gives every tag of the list a bit of its own; false when the bits run out.
bool CollisionFilters::allot(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        if (std::find(tags_.begin(), tags_.end(), tag) != tags_.end()) continue;
        // Tags allotted earlier in the same list keep their bits.
        if (tags_.size() == kMaxFilterTags) return false;
        tags_.push_back(tag);
    }
    return true;
}

b2Filter CollisionFilters::filterOf(const Collider& c, std::vector<std::string>& madeFrom) {
    madeFrom = c.meets();
    b2Filter f;
    f.categoryBits = categoryOf(c.gameObject().tag());
    f.maskBits = kEverything;
    // An empty list means no restriction, so the mask stays full.
    if (c.meets().empty()) return f;
    if (!allot(c.meets())) {
        if (!warned_)
            log_.warning("physics: more than " + std::to_string(kMaxFilterTags) +
                         " tags are named in colliders' meets lists; the collider on \"" + c.gameObject().path() +
                         "\" meets everything");
        warned_ = true;
        return f;
    }
    // Built up from nothing: if "A" and "B" hold indexes 0 and 1, a list of both gives 2 | 4 = 6.
    f.maskBits = 0;
    for (const std::string& tag : c.meets()) f.maskBits |= categoryOf(tag);
    return f;
}

bool CollisionFilters::refilter(b2Fixture& fixture, const Collider& c, std::vector<std::string>& madeFrom) {
    const b2Filter f = filterOf(c, madeFrom);
    const b2Filter& now = fixture.GetFilterData();
    // SetFilterData makes Box2D look at the fixture's contacts again, so an unchanged filter is
    // left alone.
    if (f.categoryBits == now.categoryBits && f.maskBits == now.maskBits) return false;
    fixture.SetFilterData(f);
    return true;
}

bool CollisionFilters::tagsChanged() const {
    return tags_.size() != filteredTags_ || GameObject::tagWrites() != tagWritesSeen_;
}

void CollisionFilters::refiltered() {
    filteredTags_ = tags_.size();
    tagWritesSeen_ = GameObject::tagWrites();
}

}  // namespace engine
