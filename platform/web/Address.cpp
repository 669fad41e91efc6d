/*
 * Escapes and unescapes address text byte by byte and compares addresses by scheme, host and port.
 * The site comparison first reduces both addresses to the same normal form, with lower case
 * letters and the default port filled in, so plain string equality decides. Nothing here keeps
 * state between calls.
 */
#include "Address.h"

#include <optional>
#include <string>

#include "platform/engine/core/AsciiCase.h"

namespace web {

namespace {

bool mayStand(unsigned char c) {
    if (c <= 0x20 || c >= 0x7F) return false;
    switch (c) {
        case '"':
        case '\'':
        case '<':
        case '>':
        case '\\':
        case '^':
        case '`':
        case '{':
        case '|':
        case '}':
            return false;
        default:
            return true;
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Site {
    std::string scheme;
    std::string host;
    std::string port;
};

std::string defaultPort(std::string_view scheme) {
    if (scheme == "http") return "80";
    if (scheme == "https") return "443";
    return "";
}

std::optional<Site> siteOf(std::string_view address) {
    const std::size_t colon = address.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Site site;
    site.scheme = engine::AsciiCase::lower(address.substr(0, colon));
    std::string_view authority = address.substr(colon + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // What stands before the last '@' is user information, not the host. It is cut first, since a
    // colon in it could otherwise pass for the port's.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // A port follows the last colon, unless that colon is inside a bracketed IPv6 host.
    const std::size_t portColon = authority.rfind(':');
    // In "[::1]" the last colon lies before the bracket, so no port is cut; in "[::1]:81" it lies
    // after, giving "81".
    const std::size_t bracket = authority.rfind(']');
    if (portColon != std::string_view::npos && (bracket == std::string_view::npos || portColon > bracket)) {
        site.port = std::string(authority.substr(portColon + 1));
        authority = authority.substr(0, portColon);
    }
    if (site.port.empty()) site.port = defaultPort(site.scheme);
    site.host = engine::AsciiCase::lower(authority);
    return site;
}

}  // namespace

std::string Address::encoded(std::string_view address) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(address.size());
    for (const char ch : address) {
        // Unsigned, so that the shift below gives an index from 0 to 15: byte 0xE9 becomes "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (mayStand(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string Address::decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must exist: "%41" at the very end still passes, as 0 + 2 < 3, while "%4" is
        // copied as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool Address::hasScheme(std::string_view address, std::string_view scheme) {
    // Leaves room for "://" and keeps both substr() calls below within the address. Only the
    // address is lowered, so the scheme must be given in lower case.
    if (address.size() < scheme.size() + 3) return false;
    if (engine::AsciiCase::lower(address.substr(0, scheme.size())) != scheme) return false;
    return address.substr(scheme.size(), 3) == "://";
}

bool Address::sameSite(std::string_view a, std::string_view b) {
    const std::optional<Site> one = siteOf(a);
    const std::optional<Site> other = siteOf(b);
    return one && other && one->scheme == other->scheme && one->host == other->host && one->port == other->port;
}

}  // namespace web
