/*
 * Cuts text by walking from one separator to the next; a trailing separator leaves an empty last
 * part, so "a," gives "a" and "".
 */
#include "TextSplit.h"

namespace engine {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        parts.emplace_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

}  // namespace engine
