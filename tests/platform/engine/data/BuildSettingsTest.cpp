/*
 * Drives engine::BuildSettings through a temporary JSON file: flat settings are read by kind,
 * other shapes are refused, and overrides must fit the value already there. The fixture owns one
 * file path, which each write replaces and the destructor removes. One helper expects the load to
 * succeed and returns the settings; the other expects it to fail and returns the message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/engine/data/BuildSettings.h"

namespace {

class BuildSettingsTest : public ::testing::Test {
protected:
    // The random number in the name makes it unlikely that tests running at the same time share a
    // file.
    BuildSettingsTest() {
        std::random_device rd;
        file_ = std::filesystem::temp_directory_path() / ("gm-settings-" + std::to_string(rd()) + ".json");
    }
    ~BuildSettingsTest() override { std::filesystem::remove(file_); }
    engine::BuildSettings load(const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the load below opens it.
        std::ofstream(file_) << text;
        engine::BuildSettings s;
        EXPECT_EQ(s.load(file_).error(), "");
        return s;
    }
    std::string loadError(const std::string& text) {
        std::ofstream(file_) << text;
        engine::BuildSettings s;
        const auto loaded = s.load(file_);
        EXPECT_FALSE(loaded);
        return loaded.error();
    }

    std::filesystem::path file_;
};

TEST_F(BuildSettingsTest, ReadsAFlatObjectWithReaderDefaults) {
    const engine::BuildSettings s =
        load(R"({"mediation.host": "http://a/", "app.number": 7, "ads.scale": 1.5, "unityads.testMode": true})");
    EXPECT_EQ(s.text("mediation.host"), "http://a/");
    EXPECT_EQ(s.integer("app.number"), 7);
    EXPECT_DOUBLE_EQ(s.number("ads.scale"), 1.5);
    EXPECT_TRUE(s.flag("unityads.testMode"));
    EXPECT_EQ(s.text("app.number", "none"), "none") << "another kind reads as the default";
    EXPECT_EQ(s.integer("missing", -1), -1);
    // Keys come back sorted, not in file order: mediation.host is written first but listed third.
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"ads.scale", "app.number", "mediation.host", "unityads.testMode"}));
}

TEST_F(BuildSettingsTest, RefusesFilesThatAreNotAFlatObject) {
    EXPECT_NE(loadError("[1, 2]").find("not a JSON object"), std::string::npos);
    EXPECT_NE(loadError("{\"a\": ").find("not a JSON object"), std::string::npos);
    EXPECT_NE(loadError(R"({"ads": {"unit": "x"}})").find("setting \"ads\" must be a text"), std::string::npos);
    engine::BuildSettings s;
    const auto missing = s.load(file_.string() + ".missing");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("cannot open"), std::string::npos);
}

TEST_F(BuildSettingsTest, OverridesKeepTheKindOfTheFilesValue) {
    engine::BuildSettings s = load(R"({"host": "http://a/", "number": 1, "scale": 0.5, "test": false})");
    // The cases run in order on one object, so the last accepted value stands. For "number" that
    // is 12, because the refused "1.5" and "abc" leave it alone; "host" ends as the text "25",
    // since a text takes digits too.
    const struct {
        const char* key;
        const char* value;
        bool accepted;
    } cases[] = {
        {"host", "http://127.0.0.1:8765/", true},
        {"host", "25", true},
        {"number", "12", true},
        {"number", "1.5", false},
        {"number", "abc", false},
        {"scale", "2", true},
        {"scale", "x", false},
        {"test", "true", true},
        {"test", "1", false},
        {"unknown", "v", false},
    };
    for (const auto& c : cases) {
        const auto set = s.override(c.key, c.value);
        EXPECT_EQ(set.ok(), c.accepted) << c.key << "=" << c.value;
        EXPECT_EQ(set.error().empty(), c.accepted) << set.error();
    }
    EXPECT_EQ(s.text("host"), "25");
    EXPECT_EQ(s.integer("number"), 12);
    EXPECT_DOUBLE_EQ(s.number("scale"), 2.0);
    EXPECT_TRUE(s.flag("test"));
}

}  // namespace
