/*
 * Feeds the engine bad content from a temporary folder and checks that it is refused with a useful
 * message. The first test rebuilds the scene and template folders for each table row, starts a new
 * engine on them and loads scene S, then compares the returned error with the log. The second asks
 * Resources for clips and sprites through links that lead out of the folder, and for a name with a
 * NUL byte in it. Both put their outside files next to the content folder and delete them at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/data/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Repeats the opening and closing text around inner, so nested("[", "", "]", 3) gives "[[[]]]". It
// loops rather than recurses, so 100,000 levels cost the test no stack.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += open;
    out += inner;
    for (int i = 0; i < times; ++i) out += close;
    return out;
}

// Objects `levels` deep under a root named `name`, the innermost one copying `next`.
std::string deepTemplate(const std::string& name, int levels, const std::string& next) {
    // An empty next ends the chain with a leaf that copies nothing.
    const std::string leaf = next.empty() ? R"({"name": "leaf"})" : R"({"name": "leaf", "template": ")" + next + "\"}";
    // With 30 levels the result is 32 objects deep: the root, 30 named n, and the leaf. Chained
    // through their leaves, three such templates go far deeper than one alone.
    return R"({"name": ")" + name + R"(", "children": [)" +
           nested(R"({"name": "n", "children": [)", leaf, "]}", levels) + "]}";
}

class ContentLibraryTest : public EngineFixture {};

// Careless or hostile content ends in a content error that names the file, never in a stack
// overflow or a scene that loads what it should not.
TEST_F(ContentLibraryTest, HostileContentIsRefusedNamingTheFile) {
    // The file has both "objects" and "name", so it could serve as a scene or as a template. If a
    // link to it were followed, an object named Smuggled would appear, which the find below would
    // catch.
    const fs::path outside = dir_.parent_path() / (dir_.filename().string() + "-outside.json");
    std::ofstream(outside) << R"({"objects": [{"name": "Smuggled"}], "name": "Smuggled"})";
    const std::string usesA = R"({"objects": [{"name": "x", "template": "A"}]})";
    // Two number rows differ in where they fail: 1e400 is too big even for a double, while 1e39
    // fits a double but not a float, which ends near 3.4e38. The NUL row expects offset 15 because
    // {"objects": []} is 15 characters long.
    const struct {
        const char* name;
        // Paths under the content folder, each with its text. An empty list makes the loop below
        // link the scene itself to the outside file.
        std::vector<std::pair<std::string, std::string>> files;
        // This need not be the scene: the loop A -> B -> A is reported in B.json, which holds the
        // second copy of A.
        std::string named;  // the file the error must name
        std::string says;
    } cases[] = {
        {"a template that copies itself",
         {{"scenes/S.json", usesA},
          {"templates/A.json", R"({"name": "A", "children": [{"name": "c", "template": "A"}]})"}},
         "templates/A.json",
         "A -> A"},
        {"two templates that copy each other",
         {{"scenes/S.json", usesA},
          {"templates/A.json", R"({"name": "A", "template": "B"})"},
          {"templates/B.json", R"({"name": "B", "children": [{"name": "b", "template": "A"}]})"}},
         "templates/B.json",
         "A -> B -> A"},
        {"a grid whose legend copies the grid",
         {{"scenes/S.json", usesA},
          {"templates/A.json", R"({"name": "A", "grid": ["#"], "legend": {"#": {"template": "A"}}})"}},
         "templates/A.json",
         "contains itself"},
        {"20,000 nested children",
         {{"scenes/S.json", R"({"objects": [)" + nested(R"({"name": "n", "children": [)", "", "]}", 20000) + "]}"}},
         "scenes/S.json",
         "nested deeper than"},
        {"a field nested 50,000 deep",
         {{"scenes/S.json", R"({"objects": [{"name": "o", "components": [{"type": "Text", "text": )" +
                                nested("[", "", "]", 50000) + "}]}]}"}},
         "scenes/S.json",
         "nested deeper than"},
        {"an unknown key nested 100,000 deep",
         {{"scenes/S.json", R"({"objects": [{"name": "o", "odd": )" + nested(R"({"a": )", "1", "}", 100000) + "}]}"}},
         "scenes/S.json",
         "nested deeper than"},
        {"templates each within the limit that nest past it together",
         {{"scenes/S.json", usesA},
          {"templates/A.json", deepTemplate("A", 30, "B")},
          {"templates/B.json", deepTemplate("B", 30, "C")},
          {"templates/C.json", deepTemplate("C", 30, "")}},
         "templates/B.json",
         "objects nested deeper than"},
        {"a NUL byte and garbage after the document",
         {{"scenes/S.json", std::string(R"({"objects": []})") + '\0' + "garbage"}},
         "scenes/S.json",
         "NUL byte at offset 15"},
        {"a number out of range",
         {{"scenes/S.json", R"({"objects": [{"name": "o", "position": [1e400, 0, 0]}]})"}},
         "scenes/S.json",
         "number overflow"},
        {"a number past the float range",
         {{"scenes/S.json", R"({"objects": [{"name": "o", "position": [1e39, 0, 0]}]})"}},
         "scenes/S.json",
         "out of range"},
        {"a scene that links outside the content folder", {}, "scenes/S.json", "outside the content folder"},
        {"a template that links outside the content folder",
         {{"scenes/S.json", R"({"objects": [{"name": "x", "template": "Smuggled"}]})"}},
         "templates/Smuggled.json",
         "outside the content folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftover files could change the next case, and create_symlink fails if its link already
        // exists. remove_all deletes a link, not its target, so the outside file lasts through all
        // the cases.
        fs::remove_all(dir_ / "scenes");
        fs::remove_all(dir_ / "templates");
        fs::create_directories(dir_ / "scenes");
        fs::create_directories(dir_ / "templates");
        for (const auto& [file, text] : c.files) writeFile(file, text);
        if (c.files.empty()) fs::create_symlink(outside, dir_ / "scenes" / "S.json");
        fs::create_symlink(outside, dir_ / "templates" / "Smuggled.json");
        engine_ = std::make_unique<engine::Engine>(options(7));
        // Drops anything captured before the load, so the log checks below can only be met by a
        // message from the load itself.
        engine().log().clearCaptured();

        const auto loaded = engine().loadSceneNow("S");
        EXPECT_FALSE(loaded);
        EXPECT_EQ(engine().find("Smuggled"), nullptr);
        // The reason comes back to the caller and goes to the log, the same text.
        const std::string& error = loaded.error();
        // Must stop here on an empty log, since back() needs at least one entry.
        ASSERT_FALSE(engine().log().captured().empty());
        EXPECT_EQ(engine().log().captured().back().text, error);
        EXPECT_NE(error.find((dir_ / c.named).string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // The message must not quote the document back: the deepest case alone holds 700,000
        // characters of nesting.
        EXPECT_LT(error.size(), 1000u) << error.substr(0, 200);
    }
    fs::remove(outside);
}

TEST_F(ContentLibraryTest, ResourcesOutsideTheFolderOrWithControlBytesAreRefused) {
    // This path starts with the content folder's own path, as /tmp/x-outside does with /tmp/x, so
    // a plain comparison of leading text would wrongly take it for inside.
    const fs::path outside = dir_.parent_path() / (dir_.filename().string() + "-outside");
    fs::create_directories(outside);
    std::ofstream(outside / "secret.png") << "png";
    // The same sound is copied inside as click.wav, which must load, so the linked one can only be
    // refused for where it lies.
    fs::copy_file(fs::path(GM_SOURCE_DIR) / "content/sounds/click.wav", outside / "secret.wav");
    fs::create_directories(dir_ / "sounds");
    fs::create_directories(dir_ / "sprites");
    fs::create_symlink(outside / "secret.wav", dir_ / "sounds" / "linked.wav");
    // Here the folder is the link, so "linked/secret" looks like an ordinary path below sprites
    // and still leads outside.
    fs::create_symlink(outside, dir_ / "sprites" / "linked");
    fs::copy_file(fs::path(GM_SOURCE_DIR) / "content/sounds/click.wav", dir_ / "sounds" / "click.wav");

    engine::Resources& resources = engine().resources();
    EXPECT_NE(resources.clip("click"), nullptr);
    EXPECT_EQ(resources.clip("linked"), nullptr);
    // The length 7 keeps the NUL and the x in the name. Cut at the NUL it would read "click", the
    // clip that has just loaded.
    EXPECT_EQ(resources.clip(std::string("click\0x", 7)), nullptr);
    EXPECT_FALSE(resources.hasSprite("linked/secret"));
    EXPECT_TRUE(logged("outside the content folder"));
    EXPECT_TRUE(logged("\"click\\x00x\" is not a resource path"));
    fs::remove_all(outside);
}

}  // namespace
