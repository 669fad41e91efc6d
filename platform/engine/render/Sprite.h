#pragma once

#include <string>

namespace engine {

// A picture by resource path ("Collection1/obj_a_col_1_1_on"); backends that draw
// load the pixels themselves.
struct Sprite {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
