/*
 * Parses argument lists into options and checks the values, the reasons given for refusals and the
 * default content folder. The parser returns either the options or an error text, so each test
 * looks at success before reading fields.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

const std::filesystem::path kExe = "/opt/ghostmaze/bin/ghostmaze";

TEST(CommandLineTest, ReadsEveryOption) {
    const auto line =
        CommandLine::parse({"--headless", "--script", "a.gms", "--prefs", "p.json", "--fresh-prefs", "--seed", "42",
                            "--keep-log", "--set", "mediation.host=http://h/?a=b", "--set", "x=", "--content", "data"},
                           kExe);
    ASSERT_TRUE(line) << line.error();
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->script, "a.gms");
    EXPECT_EQ(line->prefs, "p.json");
    EXPECT_TRUE(line->freshPrefs);
    EXPECT_EQ(line->seed, 42u);
    EXPECT_TRUE(line->keepLog);
    using Set = std::vector<std::pair<std::string, std::string>>;
    // Split at the first equals sign, so the address keeps its second one. "x=" is a valid empty
    // value, and the order given is kept.
    EXPECT_EQ(line->settings, (Set{{"mediation.host", "http://h/?a=b"}, {"x", ""}}));
    EXPECT_EQ(line->contentDir, "data");
}

// Numbers must be used up whole, so "12x" fails, and a seed cannot be negative. An empty key as in
// "=v" is refused, unlike an empty value.
TEST(CommandLineTest, RefusesBadOptionsWithAReason) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--headles"}, "unknown option \"--headles\""},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless", "--script", "a", "--seed", "-3"}, "--seed needs a whole number"},
        {{"--headless", "--script", "a", "--seed", "12x"}, "--seed needs a whole number"},
        {{"--headless", "--script", "a", "--set", "novalue"}, "--set needs KEY=VALUE"},
        {{"--headless", "--script", "a", "--set", "=v"}, "--set needs KEY=VALUE"},
        {{"--headless", "--script", "a", "--fresh-prefs"}, "--fresh-prefs needs --prefs FILE"},
    };
    for (const auto& c : cases) {
        const auto line = CommandLine::parse(c.args, kExe);
        EXPECT_FALSE(line) << c.reason;
        EXPECT_NE(line.error().find(c.reason), std::string::npos) << line.error();
    }
}

TEST(CommandLineTest, ContentDefaultsToTheSourceTreeElseNextToTheExecutable) {
    // Asking about a window needs no script, so this short list parses.
    const auto line = CommandLine::parse({"--has-window"}, kExe);
    ASSERT_TRUE(line) << line.error();
    EXPECT_EQ(line->contentDir, std::filesystem::path(GM_SOURCE_DIR) / "content");
    // Only the last path part is compared, which holds for either place the folder may be found.
    EXPECT_EQ(CommandLine::defaultContentDir(kExe).filename(), "content");
}

}  // namespace
