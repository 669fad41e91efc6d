/*
 * Feeds short scripts to the driver and checks what it prints, what it refuses and how it names
 * the place of an error. A script is first checked as a whole for unknown commands and open
 * quotes, then run line by line until the end or the first failure. Results go to the output
 * stream and messages to the error stream, with the script name and line in front. The exit code
 * is 0 when all lines ran, 1 for an expectation that did not hold and 2 for a command that could
 * not run.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Animator.h"

namespace {

class ScriptDriverTest : public DriverFixture {};

TEST_F(ScriptDriverTest, PrintsEachFormOneLinePerItem) {
    // The text begins with an empty line and one line ends in a remark; both are skipped. "exists"
    // answers false for a path through a missing object, where other commands would fail.
    const std::string out = output(R"(
load T
print scene
print exists Player
print exists Nobody
print exists Nobody>Animator.state
print active Hidden
print active "Canvas/Go Button"
print text "Canvas/Go Button"   # the caption below the button
print position Player
get Player Animator.state
get A SplineFollower.path
get B SplineFollower.mode
get B SplineFollower.traversalTime
set B SplineFollower.traversalTime 7.5
get B SplineFollower.traversalTime
get B SplineFollower.running
get type:Joystick Joystick.radius
get A>SplineFollower.path>SplineFollower.path SplinePath.points
)");
    // Positions always show three decimals, other numbers only those they need. The last line
    // follows two references: A's path leads to B, and B's path leads to the object whose points
    // are printed.
    EXPECT_EQ(out,
              "scene T\n"
              "exists Player=true\n"
              "exists Nobody=false\n"
              "exists Nobody>Animator.state=false\n"
              "active Hidden=false\n"
              "active Canvas/Go Button=true\n"
              "text Canvas/Go Button=\"Go now\"\n"
              "position Player=1.000 0.000 2.500\n"
              "field Player Animator.state=Idle\n"
              "field A SplineFollower.path=B\n"
              "field B SplineFollower.mode=Loop\n"
              "field B SplineFollower.traversalTime=20\n"
              "field B SplineFollower.traversalTime=7.5\n"
              "field B SplineFollower.running=false\n"
              "field type:Joystick Joystick.radius=100\n"
              "field A>SplineFollower.path>SplineFollower.path SplinePath.points=[5 0 0, 6 0 0]\n");
}

TEST_F(ScriptDriverTest, ExpectsThatHoldPrintNothingAndTheScriptEnds) {
    // Numbers are compared by value and not as text: 1.004 is within 0.01 of 1.000, and 20.0
    // equals the 20 that get prints.
    const Result r = run(R"(
load T
expect scene T
expect exists Player true
expect exists Nobody false
expect active Hidden false
expect text "Canvas/Go Button" "Go now"
expect position Player 1.004 0 2.5
expect field B SplineFollower.traversalTime 20.0
expect field tag:Player Animator.state Idle
expect pref nothing absent
expect no-event Anything
print scene
)");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "scene T\n");
    EXPECT_EQ(r.err, "");
}

// Also used for commands that cannot run, not just for failed expects.
struct FailingExpect {
    // Placed as the third line of the script, which is where the error must point.
    const char* line;
    const char* message;  // part of what stderr must say
};

TEST_F(ScriptDriverTest, FirstFailedExpectExitsOneNamingFileLineAndBothValues) {
    // In the position case 2.52 is 0.02 away from 2.5, twice the allowed distance.
    const FailingExpect cases[] = {
        {"expect scene Menu", "expected scene \"Menu\", found \"T\""},
        {"expect exists Nobody true", "found \"false\""},
        {"expect active Hidden true", "expected active Hidden to be \"true\", found \"false\""},
        {"expect text \"Canvas/Go Button\" Stop", "expected text Canvas/Go Button \"Stop\", found \"Go now\""},
        {"expect position Player 1 0 2.52", "within 0.01), found 1.000 0.000 2.500"},
        {"expect field Player Animator.state Run", "found \"Idle\""},
        {"expect pref level 3", "found it absent"},
        {"expect event LevelStart", "expected event \"LevelStart\" since the last print events, found nothing"},
        {"expect log \"ads:\"", "expected a log line starting \"ads:\""},
        {"expect sound one-shot acWin", "expected sound \"one-shot acWin\""},
    };
    for (const auto& c : cases) {
        const Result r = run(std::string("load T\n# a comment line\n") + c.line + "\nprint scene\n");
        EXPECT_EQ(r.code, 1) << c.line;
        EXPECT_EQ(r.out, "") << c.line << ": nothing after the failure runs";
        EXPECT_NE(r.err.find("inline.gms:3: expect failed: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(ScriptDriverTest, UnrunnableCommandExitsTwoNamingTheLine) {
    // Following a reference can fail in two ways: Lonely's path field is empty, while A's mode
    // field holds "Loop", which is a value and not an object. "start" fails because the test
    // content has no startup scene.
    const FailingExpect cases[] = {
        {"print text Nobody", "no object \"Nobody\" in scene \"T\""},
        {"get Player Animator.nothing", "Animator has no field \"nothing\""},
        {"get Player Body.mass", "\"Player\" has no Body"},
        {"get Lonely>SplineFollower.path SplinePath.points", "SplineFollower.path of \"Lonely\" refers to no object"},
        {"get A>SplineFollower.mode SplinePath.points", "is \"Loop\", which names no object"},
        {"get tag:Enemy Animator.state", "no shown object has the tag \"Enemy\""},
        {"click Player", "\"Player\" has no Button"},
        {"call Player Animator.Dance", "Animator has no entry point \"Dance\""},
        {"set B SplineFollower.traversalTime fast", "SplineFollower.traversalTime"},
        {"frames -1", "N must be a whole number"},
        {"move Player 1", "\"move\" takes PATH X Z (2 given)"},
        {"load Nowhere", "cannot load scene \"Nowhere\""},
        {"start", "cannot load scene \"startup\""},
        {"key Space tap", "key takes down, up or press"},
        {"expect exists Player yes", "must be true or false"},
        {"expect sound beep acWin", "a sound kind is one-shot"},
        {"device language Klingon", "\"Klingon\" is not a system language name"},
        {"device vibrate", "unknown form \"device vibrate\"; device takes: language, screen"},
        {"clock zone 5000", "MINUTES must be a whole number from -1440 to 1440"},
        {"pref set level ten", "INT must be a whole number"},
    };
    for (const auto& c : cases) {
        const Result r = run(std::string("load T\n\n") + c.line + "\n");
        EXPECT_EQ(r.code, 2) << c.line;
        EXPECT_NE(r.err.find("inline.gms:3: cannot run \""), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.line << " gave: " << r.err;
    }
}

// Checked before the first command runs: a slip late in a script costs no play time.
TEST_F(ScriptDriverTest, UnknownCommandOrBadQuoteStopsTheScriptBeforeItStarts) {
    Result r = run("load T\nprint scene\nframes 10\nprnt scene\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    // Neither the load, the print nor the ten frames ahead of the misspelt line took effect.
    EXPECT_EQ(engine().time().frameCount, 0);
    EXPECT_NE(r.err.find("inline.gms:4: cannot run \"prnt scene\": unknown command \"prnt\""), std::string::npos)
        << r.err;

    r = run("print scene\nprint text \"Canvas/Go Button\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("inline.gms:2:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("a double quote is not closed"), std::string::npos) << r.err;
}

TEST_F(ScriptDriverTest, ScriptFileThatCannotBeReadExitsTwo) {
    std::ostringstream out, err;
    ScriptDriver driver(session(), out, err);
    // With nothing read there is no line to name, so the message carries only the file.
    EXPECT_EQ(driver.runFile(dir_ / "missing.gms"), 2);
    EXPECT_NE(err.str().find("missing.gms: cannot read the script"), std::string::npos);

    writeFile("ok.gms", "load T\nprint scene\n");
    // The same driver runs a good file after the failure, and the output holds that script's text
    // alone.
    EXPECT_EQ(driver.runFile(dir_ / "ok.gms"), 0);
    EXPECT_EQ(out.str(), "scene T\n");
}

TEST_F(ScriptDriverTest, PathsReachKeptObjectsAndSkipHiddenOnesForTagAndType) {
    output("load T");
    auto& kept = engine().createObject("Keeper");
    kept.addComponent<engine::Animator>().state = "Kept";
    // Keeps the object alive through the second load of T below; the scene's own objects are built
    // anew.
    engine().keepAcrossScenes(kept);
    // Player has an Animator too, but the search by type returns the kept object's.
    EXPECT_EQ(
        output("load T\nget Keeper Animator.state\nget tag:Player Animator.state\nget type:Animator Animator.state\n"),
        "field Keeper Animator.state=Kept\n"
        "field tag:Player Animator.state=Idle\n"
        "field type:Animator Animator.state=Kept\n");
    // Hidden objects are still found by their path.
    EXPECT_EQ(output("get Hidden Animator.state"), "field Hidden Animator.state=Idle\n");
}

}  // namespace
