#pragma once

#include <string>
#include <string_view>

namespace web {

// Texts of web addresses.
class Address {
public:
    // The address with every byte that may not stand in one (a blank, quotes, angle
    // brackets, control and non-ASCII bytes) written as %XX; what is already encoded and
    // the characters that give an address its structure (":/?#&=%") stay as they are.
    static std::string encoded(std::string_view address);
    // %XX written back as bytes; a "%" not followed by two hex digits stays.
    static std::string decoded(std::string_view text);
    // Whether the address begins with the scheme ("http", "file"), in any letter case,
    // followed by "://".
    static bool hasScheme(std::string_view address, std::string_view scheme);
    // Whether two addresses belong to one site: the same scheme, host and port (a port left
    // out is the scheme's own), in any letter case. An address without "://" is of no site.
    static bool sameSite(std::string_view a, std::string_view b);
};

}  // namespace web
