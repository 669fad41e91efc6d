/*
 * Turns script text into numbered lists of words without throwing a ScriptError: an unreadable
 * line carries its error text in the result, and the caller decides what to do. parse() cuts the
 * text at newlines and parseLine() collects the words of one line. Inside a word, quoted() moves
 * the same index i forward, so reading goes on right after the closing quote.
 */
#include "app/ScriptParser.h"

namespace {

// Counting \r as a blank lets files with Windows line ends parse like others.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted word from just after its opening quote; false when it is not closed.
bool quoted(std::string_view line, std::size_t& i, std::string& word) {
    while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') return true;
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
            word += line[i++];
        } else {
            word += c;
        }
    }
    return false;
}

}  // namespace

ScriptLine ScriptParser::parseLine(std::string_view line, int number) {
    ScriptLine out;
    out.number = number;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        // Tested only where a word would begin, so a#b stays one word.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        bool wasQuoted = false;
        // A word may mix bare and quoted parts: tag:"Main Menu" is one word.
        while (i < line.size() && !blank(line[i])) {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            ++i;
            wasQuoted = true;
            if (!quoted(line, i, word)) {
                out.error = "a double quote is not closed";
                return out;
            }
        }
        // wasQuoted keeps "" as an empty word, so an argument can be given as empty.
        if (!word.empty() || wasQuoted) out.words.push_back(std::move(word));
    }
    return out;
}

std::vector<ScriptLine> ScriptParser::parse(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string_view line =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // Numbered before blank lines are dropped, so messages give the line as an editor counts
        // it.
        ScriptLine parsed = parseLine(line, ++number);
        if (!parsed.words.empty() || !parsed.error.empty()) lines.push_back(std::move(parsed));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return lines;
}
