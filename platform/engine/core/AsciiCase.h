#pragma once

#include <string>
#include <string_view>

namespace engine {

// Case folding of the ASCII letters only: codes, keys, schemes and locales are ASCII, and
// other bytes (UTF-8 included) must pass through unchanged whatever the C locale says.
class AsciiCase {
public:
    static std::string lower(std::string_view text);
    static std::string upper(std::string_view text);
};

}  // namespace engine
