#pragma once

#include <string>
#include <string_view>
#include <vector>

// One command of a script: its words and the line it came from.
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
    std::string error;  // set when the line cannot be read (an unclosed quote)
};

// Splits a script into commands: one a line, words separated by blanks, double quotes
// group words (\" and \\ inside them), and a word starting with # begins a comment that
// runs to the end of the line. Blank and comment-only lines are left out.
class ScriptParser {
public:
    static std::vector<ScriptLine> parse(std::string_view text);
    static ScriptLine parseLine(std::string_view line, int number);
};
