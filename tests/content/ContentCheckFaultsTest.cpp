/*
 * Feeds ContentCheck small sets of faulty templates and scenes and verifies that it reports the
 * fault and names the place, while sound content passes. A test writes JSON files into a temporary
 * directory, asks the check for one group of problems and compares the messages by the parts they
 * must contain. Engine and check are created together on the first call of check() and then kept,
 * so the files have to be written before it. Tests that run through several faulty files drop both
 * objects and delete the file between cases, so that each case sees only its own fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/content/ContentEngine.h"
#include "tests/support/TempContent.h"
#include "tools/ContentCheck.h"

namespace {

// Throw-away content with a few sound building blocks; each test adds its faulty file.
class ContentCheckFaults : public ::testing::Test, public TempContent {
protected:
    // These templates must themselves be free of faults, since many tests demand exactly one
    // problem. Their tags and trigger flags are what gives the grid letters a meaning: exit, key,
    // bars, beam and player.
    ContentCheckFaults() {
        writeFile("templates/Wall.json", R"({"name": "Wall", "components": [{"type": "BoxCollider"}]})");
        writeFile("templates/Exit.json",
                  R"({"name": "Exit", "tag": "Stair", "components": [{"type": "BoxCollider", "isTrigger": true}]})");
        writeFile("templates/Key.json",
                  R"({"name": "Key", "tag": "Key", "components": [{"type": "CircleCollider", "isTrigger": true}]})");
        writeFile("templates/Bars.json", R"({"name": "Bars", "tag": "Rods", "components": [{"type": "BoxCollider"}]})");
        writeFile("templates/Beam.json",
                  R"({"name": "Beam", "tag": "Laser", "components": [{"type": "BoxCollider", "isTrigger": true}]})");
        // All three light references lead to children of the template, so Kid serves as the sound
        // counterpart of Dim in the test of unset references.
        writeFile("templates/Kid.json", R"({"name": "Kid", "tag": "Player", "components": [
            {"type": "PlayerController", "FlashLights": "A", "Lantern": "B", "BigLight": "C"}],
            "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    }
    ~ContentCheckFaults() override {
        // The check was built on the engine and refers to it, so it has to go first; the tests
        // that reset both between cases keep the same order.
        check_.reset();
        engine_.reset();
    }

    // A grid level over the building blocks above.
    void level(const std::string& name, const std::vector<std::string>& rows) {
        std::string grid;
        // The first row opens with a quote and later ones with a comma and a quote, so {"##",
        // "#P"} becomes "##", "#P" inside the grid's brackets.
        for (const auto& r : rows) grid += (grid.empty() ? "\"" : ", \"") + r + "\"";
        // A null entry marks open floor, where nothing is placed. Rows may use only these letters,
        // because a character outside the legend is a fault of its own and would add a second
        // problem.
        writeFile("templates/" + name + ".json", R"({"grid": [)" + grid + R"(], "legend": {"#": {"template": "Wall"},
            ".": null, "P": {"template": "Kid"}, "E": {"template": "Exit"}, "k": {"template": "Key"},
            "B": {"template": "Bars"}, "L": {"template": "Beam"}}})");
    }
    // Later calls return the same check, so one test can ask for several groups of problems
    // without loading the content again. After changing files, reset check_ and then engine_ to
    // have them read anew.
    ContentCheck& check() {
        if (!check_) {
            engine_ = std::make_unique<ContentEngine>(dir_);
            // The first star dereferences the pointer and the second asks the ContentEngine for
            // the engine it wraps.
            check_ = std::make_unique<ContentCheck>(**engine_);
        }
        return *check_;
    }
    // Whether exactly one problem was found and it mentions every part.
    static ::testing::AssertionResult onlyProblem(const std::vector<std::string>& problems,
                                                  const std::vector<std::string>& parts) {
        std::string all;
        for (const auto& p : problems) all += "\n  " + p;
        // An additional problem is as wrong as none: one fault must not set off follow-up reports.
        // All problems found are printed, since a bare count would not show which one was
        // unexpected.
        if (problems.size() != 1) return ::testing::AssertionFailure() << problems.size() << " problems:" << all;
        for (const auto& part : parts)
            if (problems[0].find(part) == std::string::npos)
                return ::testing::AssertionFailure() << "\"" << part << "\" not named in:" << all;
        return ::testing::AssertionSuccess();
    }

    // Declared before check_, so that the members' own order of destruction, last declared first,
    // also takes the check down before the engine.
    std::unique_ptr<ContentEngine> engine_;
    std::unique_ptr<ContentCheck> check_;
};

TEST_F(ContentCheckFaults, SoundContentPasses) {
    // The bars stand between player and exit, and the key lies on the other side of the player.
    // The level can be won only by fetching the key first, so it passes only if the check takes
    // keys into account; the same row without the key is the "Locked" case below.
    level("Level01", {"#####", "#kPBE#", "#####"});
    // The text "x2" has no translations, yet must not be reported, which makes this scene a sound
    // one for the check of texts too.
    writeFile("scenes/Menu.json",
              R"({"objects": [{"name": "Title", "components": [{"type": "Text", "text": "x2"}]}]})");
    EXPECT_TRUE(check().filesBuild().empty());
    EXPECT_TRUE(check().levels().empty());
    EXPECT_TRUE(check().requiredReferences().empty());
    EXPECT_TRUE(check().texts().empty());
    EXPECT_TRUE(check().scenesRun().empty());
}

// Each faulty file is named, with what is wrong in it.
TEST_F(ContentCheckFaults, FilesThatDoNotBuild) {
    struct Case {
        const char* file;
        const char* text;
        std::vector<std::string> named;
    };
    // The faults are an unknown component type, a child whose template does not exist, a grid
    // character missing from the legend, JSON that breaks off, and a reference to an object that
    // is nowhere to be found. In the grid "#?#" only "#" is explained, so the message must quote
    // '?'.
    const std::vector<Case> cases = {
        {"templates/Odd.json", R"({"name": "Odd", "components": [{"type": "Teleporter"}]})", {"Odd", "Teleporter"}},
        {"templates/Lost.json",
         R"({"name": "Lost", "children": [{"name": "X", "template": "Nowhere"}]})",
         {"Lost", "Nowhere"}},
        {"templates/Grid.json", R"({"grid": ["#?#"], "legend": {"#": {"template": "Wall"}}})", {"Grid", "'?'"}},
        {"templates/Torn.json", R"({"name": "Torn", )", {"Torn", "JSON"}},
        {"scenes/Menu.json",
         R"({"objects": [{"name": "Ghost", "components": [{"type": "GhostInteraction", "copController": "Nobody"}]}]})",
         {"Menu", "Nobody"}},
    };
    for (const auto& c : cases) {
        writeFile(c.file, c.text);
        // Each case needs a new engine and check; the ones kept from the previous case were made
        // for other files.
        check_.reset();
        engine_.reset();
        EXPECT_TRUE(onlyProblem(check().filesBuild(), c.named)) << c.file;
        // If the file stayed, the next case would report two problems and fail the demand for
        // exactly one.
        std::filesystem::remove(dir_ / c.file);
    }
}

// A scene may refer to the objects that the start-up scene keeps for the game.
TEST_F(ContentCheckFaults, ScenesMayReferToTheStartUpScene) {
    // The reference is written as a path from the scene's root, "Services/Ghost", and resolves
    // although the object lives in another scene. A name found in neither scene is the "Nobody"
    // fault above.
    writeFile("scenes/startup.json", R"({"objects": [{"name": "Services", "children": [{"name": "Ghost",
        "components": [{"type": "CopController"}]}]}]})");
    writeFile("scenes/Menu.json", R"({"objects": [{"name": "Body",
        "components": [{"type": "GhostInteraction", "copController": "Services/Ghost"}]}]})");
    EXPECT_TRUE(check().filesBuild().empty());
}

TEST_F(ContentCheckFaults, LevelsThatCannotBeWon) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::string named;
    };
    // Each row has one reason to fail. In "#PBE#" there is no key for the bars, and in "#PLE#" the
    // beam blocks the way although its collider is only a trigger. "#PPE#" has an exit right
    // beside a player, so only the number of players is wrong, and "#..E#" must report the missing
    // player without also complaining about the exit.
    const std::vector<Case> cases = {
        {"TwoPlayers", {"#####", "#PPE#", "#####"}, "2 players"},
        {"NoPlayer", {"#####", "#..E#", "#####"}, "0 players"},
        {"Walled", {"#####", "#P#E#", "#####"}, "no exit can be reached"},
        {"Locked", {"#####", "#PBE#", "#####"}, "no exit can be reached"},
        {"Lasered", {"#####", "#PLE#", "#####"}, "no exit can be reached"},
        {"NoExit", {"#####", "#P..#", "#####"}, "no exit can be reached"},
    };
    for (const auto& c : cases) {
        level(c.name, c.rows);
        check_.reset();
        engine_.reset();
        EXPECT_TRUE(onlyProblem(check().levels(), {c.name, c.named})) << c.name;
        // The level is deleted again for the same reason as the faulty files above: it would be
        // found once more in the next case.
        std::filesystem::remove(dir_ / "templates" / (std::string(c.name) + ".json"));
    }
}

// A level that the game scene lists counts as a level even when it is not a grid.
TEST_F(ContentCheckFaults, ListedLevelsAreCheckedToo) {
    writeFile("templates/Freeform.json", R"({"name": "Freeform", "children": [{"name": "Kid", "template": "Kid"}]})");
    // The Game Manager is inactive, yet its list of levels is still read.
    writeFile("scenes/Game.json", R"({"objects": [{"name": "Game Manager", "active": false,
        "components": [{"type": "GameManager", "Levels": [{"level": "Freeform", "type": "DARK"}]}]}]})");
    const auto names = check().levelNames();
    // The building blocks from the constructor are templates too, but they are neither grids nor
    // listed, so they do not count as levels.
    EXPECT_EQ(names, std::vector<std::string>{"Freeform"});
    EXPECT_TRUE(onlyProblem(check().levels(), {"Freeform", "not written as a grid"}));
}

TEST_F(ContentCheckFaults, UnsetReferences) {
    // BigLight is left out on purpose, while FlashLights and Lantern share one child: two
    // references to the same object are fine, only an unset one is a fault.
    writeFile("templates/Dim.json", R"({"name": "Dim", "tag": "Player",
        "components": [{"type": "PlayerController", "FlashLights": "A", "Lantern": "A"}], "children": [{"name": "A"}]})");
    // The component sits on a child, so the message has to give the path inside the template and
    // not just the template's name.
    writeFile("templates/Spook.json",
              R"({"name": "Spook", "children": [{"name": "Body", "components": [{"type": "GhostInteraction"}]}]})");
    // The level entry has a type but names no template. For Help the class is given under
    // "component", because "type" is taken there by a field of ButtonAction itself.
    writeFile("scenes/Game.json", R"({"objects": [{"name": "Game Manager", "active": false,
        "components": [{"type": "GameManager", "Levels": [{"type": "DARK"}]}]},
        {"name": "Help", "components": [{"component": "ButtonAction", "type": "LANTERN"}]}]})");
    const auto problems = check().requiredReferences();
    // Several problems are expected here, so this looks for one message that holds both parts,
    // wherever it stands in the list. Requiring both in the same message keeps a match from being
    // pieced together out of two.
    auto found = [&](const std::string& a, const std::string& b) {
        for (const auto& p : problems)
            if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(found("Dim", "PlayerController.BigLight"));
    EXPECT_FALSE(found("Dim", "PlayerController.Lantern"));
    EXPECT_TRUE(found("template \"Spook\": Body", "GhostInteraction.copController"));
    EXPECT_TRUE(found("Game Manager", "GameManager.Levels[0] names no template"));
    EXPECT_TRUE(found("Game Manager", "GameManager.Lights"));
    EXPECT_TRUE(found("Help", "ButtonAction.numberItemsText"));
    EXPECT_FALSE(found("Kid", "PlayerController"));
}

TEST_F(ContentCheckFaults, LabelsMissingALanguage) {
    // Four of these objects are at fault: Quit, whose empty Spanish text counts as missing, Shop
    // without any translations, Logo without its Spanish picture and Hands with an empty Spanish
    // list. Play is complete, and "00:25" and "II" are accepted without translations.
    writeFile("scenes/Splash.json", R"({"objects": [
        {"name": "Play", "components": [{"type": "Text", "text": "Play"}, {"type": "LocalizableText",
          "textList": [{"lang": "English", "txt": "Play"}, {"lang": "Spanish", "txt": "Jugar"}]}]},
        {"name": "Quit", "components": [{"type": "Text", "text": "Quit"}, {"type": "LocalizableText",
          "textList": [{"lang": "English", "txt": "Quit"}, {"lang": "Spanish", "txt": ""}]}]},
        {"name": "Shop", "components": [{"type": "Text", "text": "Shop"}]},
        {"name": "Clock", "components": [{"type": "Text", "text": "00:25"}]},
        {"name": "Pause", "components": [{"type": "Text", "text": "II"}]},
        {"name": "Timer", "components": [{"type": "Timer", "timeText": "Timer/Left"}],
         "children": [{"name": "Left", "components": [{"type": "Text", "text": "Time left"}]}]},
        {"name": "Logo", "components": [{"type": "Image"}, {"type": "LocalizarImagen", "imIng": "logo_en"}]},
        {"name": "Hands", "components": [{"type": "Image"}, {"type": "LocalizarAnimatedImage",
          "imgsEn": ["a"], "imgsEs": []}]}]})");
    // A developer's scene is not shown to players; a label that code writes ("Timer/Left")
    // is localized by that code.
    writeFile("scenes/Demo.json",
              R"({"objects": [{"name": "Title", "components": [{"type": "Text", "text": "Demo"}]}]})");
    const auto problems = check().texts();
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    // The exact count matters as much as the messages below: it proves that Play, Clock, Pause,
    // the timer's label and the Demo scene raise nothing.
    ASSERT_EQ(problems.size(), 4u) << all;
    EXPECT_NE(all.find("Quit: LocalizableText has no Spanish text"), std::string::npos) << all;
    EXPECT_NE(all.find("Shop: the label \"Shop\" has no LocalizableText"), std::string::npos) << all;
    EXPECT_NE(all.find("Logo: LocalizarImagen.imEsp is not set"), std::string::npos) << all;
    EXPECT_NE(all.find("Hands: LocalizarAnimatedImage.imgsEs has no pictures"), std::string::npos) << all;
}

// A behaviour that fails when its scene starts is a content fault: the game would log it.
TEST_F(ContentCheckFaults, ScenesThatFailWhenStarted) {
    // Unlike in the other tests the Game Manager is active here, so its start-up code really runs
    // and trips over the missing levels.
    writeFile("scenes/Game.json",
              R"({"objects": [{"name": "Game Manager", "components": [{"type": "GameManager"}]}]})");
    const auto problems = check().scenesRun();
    // This has to stop the test when the list is empty, because the next lines read its first
    // element.
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("scene \"Game\" (running): GameManager.created"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("Levels is empty"), std::string::npos) << problems[0];
    EXPECT_LE(problems.size(), 2u) << "a fault repeated every frame is reported once";
}

// A scene that cannot be read is reported with the engine's reason, and the frames that
// follow are not blamed on it.
TEST_F(ContentCheckFaults, ScenesThatCannotBeLoaded) {
    writeFile("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "NoSuchType"}]}]})");
    // Exactly one problem is allowed, so the message must carry the scene and the engine's reason
    // together, and running on after the failed load must add nothing.
    EXPECT_TRUE(onlyProblem(check().scenesRun(), {"scene \"Broken\": cannot load scene \"Broken\"",
                                                  "unknown component type \"NoSuchType\""}));
}

TEST_F(ContentCheckFaults, ProgressionWithoutWhatTheWheelAndTheAlbumNeed) {
    // The second collection has two faults at once: it repeats the type of the first and holds no
    // VIP sticker. The sizes are used again by the album below, with 2 stickers in collection 0
    // and 1 in collection 1.
    writeFile("scenes/Store.json",
              R"({"objects": [{"name": "Store", "components": [{"type": "StickersData", "collections": [
        {"type": "PIJAMA", "stickers": [{"type": "NORMAL"}, {"type": "VIP"}]},
        {"type": "PIJAMA", "stickers": [{"type": "NORMAL"}]}]}]}]})");
    // Empty lacks both prizes and curves and so gives two problems. Wheel is sound: its chances
    // add up to 10 + 90 = 100, and a prize type may be given by name or by number.
    writeFile("scenes/Wheel.json", R"({"objects": [
        {"name": "Empty", "components": [{"type": "SpinWheel"}]},
        {"name": "Wheel", "components": [{"type": "SpinWheel", "animationCurves": ["linear"],
          "prizes": [{"type": "STICKER_C", "probability": 10}, {"type": 0, "probability": 90}]}]}]})");
    // Fits has two visible slots for the 2 stickers of collection 0; its hidden slot is not
    // counted. TooMany carries the Sticker tag itself, so with its child it has 2 slots for 1
    // sticker. Pager has one child page but no pictures, and page number 2 lies beyond the
    // collections 0 and 1.
    writeFile("scenes/Album.json", R"({"objects": [
        {"name": "Kid", "components": [{"type": "ClothesManager", "costumes": [{}, {}]}]},
        {"name": "Pager", "components": [{"type": "PaginableScroll", "kidsClothes": "Kid", "rawImages": []}],
         "children": [{"name": "Page0"}]},
        {"name": "Fits", "components": [{"type": "PageCollectionsManager", "pageNumber": 0}],
         "children": [{"name": "A", "tag": "Sticker"}, {"name": "B", "tag": "Sticker"},
                      {"name": "Hidden", "tag": "Sticker", "active": false}]},
        {"name": "TooMany", "tag": "Sticker", "components": [{"type": "PageCollectionsManager", "pageNumber": 1}],
         "children": [{"name": "A", "tag": "Sticker"}]},
        {"name": "Nowhere", "components": [{"type": "PageCollectionsManager", "pageNumber": 2}]}]})");
    std::string all;
    const auto problems = check().progression();
    for (const auto& p : problems) all += "\n  " + p;
    const std::vector<std::string> expected = {
        "Empty: SpinWheel has no prizes",
        "Empty: SpinWheel has no animation curve",
        "collections[1] repeats the collection type",
        "collections[1] has no VIP sticker",
        "Kid: ClothesManager has 2 costumes for 3 values",
        "Pager: PaginableScroll has fewer rawImages than its 1 pages",
        "TooMany: the page has 2 sticker slots for the 1 stickers of collection 1",
        "Nowhere: PageCollectionsManager.pageNumber 2 names no collection",
    };
    for (const auto& part : expected)
        EXPECT_NE(all.find(part), std::string::npos) << "\"" << part << "\" not named in:" << all;
    // Eight messages and no more, which shows that the sound Wheel and Fits stay out of the
    // report.
    EXPECT_EQ(problems.size(), expected.size()) << all;
}

// A card of buttons: a child who aims at one must not hit another, nor miss a small one.
// Buttons under different parents (two panels never shown together) may share a place,
// a label or picture inside a button is no button of its own, and buttons that only touch
// are apart.
TEST_F(ContentCheckFaults, ButtonsThatOverlapOrAreTooSmall) {
    // Next covers y 5 to 115, Double 105 to 195 and Home 155 to 265, so Double overlaps both
    // neighbours, while Next and Home are apart. Double counts although it is inactive, since it
    // may be shown later. Wheel is 120 wide but scaled by 0.5, which leaves 60. Flat fails on its
    // height of 80 alone, whereas Edge with 88 x 88 is accepted. Retry lies exactly where Next
    // does, under another parent.
    writeFile("scenes/Card.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [
        {"name": "Won", "position": [360, 640, 0], "children": [
          {"name": "Next", "position": [0, 60, 0], "components": [{"type": "Button", "width": 400, "height": 110}],
           "children": [{"name": "Icon", "components": [{"type": "Image", "width": 90, "height": 90}]}]},
          {"name": "Double", "position": [0, 150, 0], "active": false,
           "components": [{"type": "Button", "width": 260, "height": 90}]},
          {"name": "Home", "position": [0, 210, 0], "components": [{"type": "Button", "width": 400, "height": 110}]},
          {"name": "Wheel", "position": [100, -300, 0], "scale": [0.5, 0.5, 1],
           "components": [{"type": "Button", "width": 120, "height": 120}]},
          {"name": "Flat", "position": [0, -150, 0], "components": [{"type": "Button", "width": 300, "height": 80}]}]},
        {"name": "Lost", "position": [360, 640, 0], "children": [
          {"name": "Retry", "position": [0, 60, 0], "components": [{"type": "Button", "width": 400, "height": 110}]}]},
        {"name": "Edge", "position": [0, 0, 0], "components": [{"type": "Button", "width": 88, "height": 88}]}]}]})");
    // A spans x -50 to 50 and B 49 to 149, an overlap of a single unit. C begins at 149, exactly
    // where B ends, and must not be reported.
    writeFile("templates/Pad.json", R"({"name": "Pad", "children": [
        {"name": "A", "components": [{"type": "Button", "width": 100, "height": 100}]},
        {"name": "B", "position": [99, 0, 0], "components": [{"type": "Button", "width": 100, "height": 100}]},
        {"name": "C", "position": [199, 0, 0], "components": [{"type": "Button", "width": 100, "height": 100}]}]})");
    // A banner shows at the bottom of the scenes that the ad settings name, and only there.
    const char* low = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceHeight": 1280}],
        "children": [
          {"name": "Low", "position": [360, 1200, 0], "components": [{"type": "Button", "width": 240, "height": 100}]},
          {"name": "High", "position": [360, 1080, 0], "components": [{"type": "Button", "width": 240, "height": 100}]}]}]})";
    // With a reference height of 1280 the bottom 8% is 102.4 high and starts at y 1177.6, as y
    // grows downwards here. Low spans 1150 to 1250 and reaches into it; High ends at 1130 and
    // stays clear.
    writeFile("scenes/Menu.json", low);
    // The same layout under a name that the ad settings do not list, so its low button must raise
    // no problem.
    writeFile("scenes/Quiet.json", low);
    // The banner scenes are one comma-separated text, and they are taken from a component in
    // another scene than the ones they apply to.
    writeFile("scenes/Boot.json", R"({"objects": [{"name": "Ads",
        "components": [{"type": "PubliController", "escenasConBanners": "Menu,Album"}]}]})");
    const auto problems = check().buttons();
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    const std::vector<std::string> expected = {
        "scene \"Menu\": Canvas/Low reaches into the bottom 8% of the screen, where a banner shows",
        "scene \"Card\": Canvas/Won/Next and Double overlap",
        "scene \"Card\": Canvas/Won/Double and Home overlap",
        "Canvas/Won/Wheel: the button is 60 x 60, smaller than a child's finger",
        "Canvas/Won/Flat: the button is 300 x 80",
        "template \"Pad\": Pad/A and B overlap",
    };
    // The messages are searched for in the joined text, so their order does not matter; the count
    // after the loop rules out any extra ones.
    for (const auto& part : expected)
        EXPECT_NE(all.find(part), std::string::npos) << "\"" << part << "\" not named in:" << all;
    EXPECT_EQ(problems.size(), expected.size()) << all;
}

}  // namespace
