/*
 * Tests how script text becomes numbered lines of words, before any command is known or run.
 * parseLine splits a single line, and parse applies the same rules to a whole text and drops lines
 * without words. An error is stored in the line it belongs to.
 */
#include <gtest/gtest.h>

#include "app/ScriptParser.h"

namespace {

using Words = std::vector<std::string>;

TEST(ScriptParserTest, SplitsWordsHonouringQuotesAndComments) {
    // Quotes may open inside a word, so tag:"Main Menu">Menu.title stays one word, and an empty
    // pair gives an empty word. A hash starts a comment only where a word would begin, so a#b is
    // kept whole.
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"print   scene", {"print", "scene"}},
        {"\tclick \"Canvas/Play Button\"\r", {"click", "Canvas/Play Button"}},
        {"expect text Label \"\"", {"expect", "text", "Label", ""}},
        {"get tag:\"Main Menu\">Menu.title Text.text", {"get", "tag:Main Menu>Menu.title", "Text.text"}},
        {"expect text L \"say \\\"hi\\\" \\\\ ok\"", {"expect", "text", "L", "say \"hi\" \\ ok"}},
        {"frames 3 # wait a little", {"frames", "3"}},
        {"expect text L \"#1 # not a comment\"", {"expect", "text", "L", "#1 # not a comment"}},
        {"key a#b press", {"key", "a#b", "press"}},
    };
    for (const auto& c : cases) {
        const ScriptLine line = ScriptParser::parseLine(c.line, 1);
        EXPECT_EQ(line.words, c.words) << c.line;
        EXPECT_EQ(line.error, "") << c.line;
    }
}

TEST(ScriptParserTest, KeepsLineNumbersAndSkipsBlankAndCommentLines) {
    // Skipped lines are still counted: the three that remain are 3, 6 and 7.
    const auto lines = ScriptParser::parse("# header\n\nload Demo\n   \n  # note\nframes 2\nprint \"open");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[1].number, 6);
    EXPECT_EQ(lines[2].number, 7);
    EXPECT_EQ(lines[2].error, "a double quote is not closed");
}

}  // namespace
