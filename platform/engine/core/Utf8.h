#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 as outside input brings it: checked, never trusted.
class Utf8 {
public:
    // Length of the well-formed sequence (RFC 3629) that starts at `at`; 0 when there is none.
    static std::size_t sequenceLength(std::string_view text, std::size_t at);
    // A short, printable excerpt of outside text for a message: control characters and bytes
    // that are not UTF-8 are written as \xNN, and anything past `maxBytes` becomes "...".
    static std::string excerpt(std::string_view text, std::size_t maxBytes);
};

}  // namespace engine
