#include <gtest/gtest.h>

#include <sstream>

#include "app/Launcher.h"
#include "tests/support/TempContent.h"

namespace {

class LauncherTest : public ::testing::Test, public TempContent {
protected:
    LauncherTest() : TempContent({"scenes"}) {
        writeFile("settings.json", R"({"mediation.host": "http://a/"})");
        writeFile("scenes/Demo.json", R"({"objects": [{"name": "Ball"}]})");
        writeFile("play.gms", "load Demo\nprint scene\nprint exists Ball\n");
    }
    int launch(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return Launcher::run(args, dir_ / "ghostmaze", out_, err_);
    }
    std::vector<std::string> headless(std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--headless", "--script", (dir_ / "play.gms").string(), "--content",
                                         dir_.string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(LauncherTest, RunsAScriptHeadless) {
    EXPECT_EQ(launch(headless({"--seed", "1", "--set", "mediation.host=http://127.0.0.1:8765/"})), 0) << err_.str();
    EXPECT_EQ(out_.str(), "scene Demo\nexists Ball=true\n");
}

TEST_F(LauncherTest, BadOptionsAndSettingsExitTwoWithAMessage) {
    EXPECT_EQ(launch({"--seed"}), 2);
    EXPECT_NE(err_.str().find("ghostmaze: --seed needs a value"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("usage:"), std::string::npos);

    EXPECT_EQ(launch(headless({"--set", "pages.host=x"})), 2);
    EXPECT_NE(err_.str().find("unknown setting \"pages.host\""), std::string::npos) << err_.str();

    std::filesystem::remove(dir_ / "settings.json");
    EXPECT_EQ(launch(headless()), 2);
    EXPECT_NE(err_.str().find("cannot open the settings file"), std::string::npos) << err_.str();
}

TEST_F(LauncherTest, WithoutAWindowBackendTheProbeSaysNoAndPlayNeedsHeadless) {
    EXPECT_EQ(launch({"--has-window"}), 1);
    EXPECT_EQ(launch({}), 2);
    EXPECT_NE(err_.str().find("--headless"), std::string::npos);
    EXPECT_EQ(launch({"--help"}), 0);
    EXPECT_NE(out_.str().find("usage:"), std::string::npos);
}

}  // namespace
