/*
 * Checks bytes against the UTF-8 rules and builds message excerpts on that check. excerpt()
 * advances by the length sequenceLength() reports. A length of 0 makes it escape a single byte and
 * try again at the next, so one bad byte does not spoil the text after it.
 */
#include "Utf8.h"

namespace engine {

// `at` must be below the size, since the lead byte is read without a check.
std::size_t Utf8::sequenceLength(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Has to come before the reads below, which would run past the end of a text cut off in
    // mid-sequence.
    if (at + length > s.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

std::string Utf8::excerpt(std::string_view text, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = sequenceLength(text, i);
        std::string piece;
        if (n == 0 || c < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            piece = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
            i += 1;
        } else {
            piece = std::string(text.substr(i, n));
            i += n;
        }
        // A piece goes in whole or not at all, and the dots come on top of the limit: with
        // maxBytes 5, "ab" and a newline give "ab...", since \x0a would make 6.
        if (out.size() + piece.size() > maxBytes) return out + "...";
        out += piece;
    }
    return out;
}

}  // namespace engine
