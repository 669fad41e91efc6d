#pragma once

#include <box2d/b2_fixture.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Collider;
class Log;

// Collision filtering (Collider::meets): each tag a `meets` list names gets a category bit
// of its own; colliders on objects with any other tag share the first.
class CollisionFilters {
public:
    explicit CollisionFilters(Log& log) : log_(log) {}

    // The collider's filter now, with the list it was made from kept in `madeFrom`.
    b2Filter filterOf(const Collider& c, std::vector<std::string>& madeFrom);
    // Gives the fixture the collider's filter; true when that changed it.
    bool refilter(b2Fixture& fixture, const Collider& c, std::vector<std::string>& madeFrom);
    // Whether a tag got its bit or an object's tag changed since every filter was last made
    // again (refiltered()): either moves colliders between categories.
    bool tagsChanged() const;
    void refiltered();

private:
    std::uint16_t categoryOf(const std::string& tag) const;
    bool allot(const std::vector<std::string>& tags);

    Log& log_;
    std::vector<std::string> tags_;  // tag i has category bit i + 1
    std::size_t filteredTags_ = 0;   // how many had their bits when the filters were last made
    std::uint64_t tagWritesSeen_ = 0;
    bool warned_ = false;
};

}  // namespace engine
