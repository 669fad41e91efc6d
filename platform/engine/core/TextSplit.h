#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The parts of `text` between separators, empty ones included: "a,,b" gives "a", "" and "b",
// and "" gives one empty part.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace engine
