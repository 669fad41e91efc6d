/*
 * Copies the text and shifts only bytes within one letter range, so the length stays: "aB-1"
 * lowers to "ab-1".
 */
#include "AsciiCase.h"

namespace engine {

std::string AsciiCase::lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string AsciiCase::upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace engine
