/*
 * Gives the driver and session tests a small scene on disk, a session built on first use and
 * helpers that run script text and collect its exit code and both output streams. The constructor
 * writes the scene and fills config_, a test may then adjust config_, and the first call of
 * session(), engine(), run() or output() builds the session. That session then stays for the rest
 * of the test, so a scene loaded by one run is still there for the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "tests/support/TempContent.h"

// A session over a throw-away content folder holding the scene "T" below, and a way to
// run inline scripts against it.
class DriverFixture : public ::testing::Test, public TempContent {
protected:
    struct Result {
        // Stays -1 until run() stores the driver's code, and so differs from the 0, 1 and 2 that
        // the tests expect.
        int code = -1;
        std::string out;
        std::string err;
    };

    // A leads to B and B to C/D, which gives path chains two links to follow, while Lonely has a
    // follower with no path. Hidden shares the Player tag but is inactive. Off, Grey and Gone are
    // buttons that are disabled, not interactable and inactive in turn, and each would set a
    // trigger of its own name, so a wrong click could be told from the others.
    static constexpr const char* kScene = R"({"objects": [
      {"name": "Player", "tag": "Player", "position": [1, 0, 2.5], "components": [{"type": "Animator"}]},
      {"name": "A", "components": [{"type": "SplineFollower", "path": "B", "running": false}]},
      {"name": "B", "components": [{"type": "SplinePath", "points": [[0, 0, 0], [0, 0, -4]]},
                                   {"type": "SplineFollower", "path": "C/D", "running": false}]},
      {"name": "C", "children": [{"name": "D", "components": [{"type": "SplinePath", "points": [[5, 0, 0], [6, 0, 0]]}]}]},
      {"name": "Lonely", "components": [{"type": "SplineFollower"}]},
      {"name": "Hidden", "active": false, "tag": "Player", "components": [{"type": "Animator"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Movement", "position": [200, 1600, 0], "components": [{"type": "Joystick"}]},
        {"name": "Go Button", "position": [540, 1000, 0],
         "components": [{"type": "Button", "width": 200, "height": 100,
                         "onClick": [{"target": "Player", "call": "Animator.SetTrigger", "argument": "Go"}]}],
         "children": [{"name": "Label", "components": [{"type": "Text", "text": "Go now"}]}]},
        {"name": "Off", "position": [540, 300, 0],
         "components": [{"type": "Button", "enabled": false,
                         "onClick": [{"target": "Player", "call": "Animator.SetTrigger", "argument": "Off"}]}]},
        {"name": "Grey", "position": [540, 500, 0],
         "components": [{"type": "Button", "interactable": false,
                         "onClick": [{"target": "Player", "call": "Animator.SetTrigger", "argument": "Grey"}]}]},
        {"name": "Gone", "active": false, "position": [540, 700, 0],
         "components": [{"type": "Button",
                         "onClick": [{"target": "Player", "call": "Animator.SetTrigger", "argument": "Gone"}]}]}]}
    ]})";

    DriverFixture() {
        writeFile("scenes/T.json", kScene);
        config_.contentDir = dir_;
        config_.seed = 1;
    }
    // Ends the session while config_ and the TempContent base are still alive, since members and
    // bases are destroyed only after this body.
    ~DriverFixture() override { session_.reset(); }

    // Changes to config_ belong before the first call: later ones do not build a new session.
    GameSession& session() {
        if (!session_) session_ = std::make_unique<GameSession>(config_);
        return *session_;
    }
    engine::Engine& engine() { return session().engine(); }

    // The driver and streams are new for each run but the session is shared. Messages name the
    // script inline.gms, with line numbers counted from the start of the given text.
    Result run(const std::string& script) {
        std::ostringstream out;
        std::ostringstream err;
        ScriptDriver driver(session(), out, err);
        Result r;
        r.code = driver.run(script, "inline.gms");
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    // Runs the script and insists that it ran to its end.
    std::string output(const std::string& script) {
        // EXPECT is used because the fatal ASSERT macros cannot stand in a function that returns a
        // value, so the text is returned even after a failure.
        const Result r = run(script);
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out;
    }

    GameSession::Config config_;
    std::unique_ptr<GameSession> session_;
};
