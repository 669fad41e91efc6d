/*
 * Loads a five-page tutorial with its parts hidden, then activates it and presses through the
 * pages. Activation opens the first page and the next-page control by the following frame; a press
 * swaps one page for the next, and reaching the last page hides the control. The index counts the
 * pages opened so far, so it is also the position of the panel a press would open.
 */
#include <string>

#include "FrontendFixture.h"
#include "frontend/TutorialScript.h"

namespace {

constexpr const char* kTutorial = R"({"objects": [
  {"name": "Tutorial", "active": false,
   "components": [{"type": "TutorialScript", "panels": ["Tutorial/P1", "Tutorial/P2", "Tutorial/P3", "Tutorial/P4",
                                                        "Tutorial/P5"], "button": "Tutorial/Next"}],
   "children": [{"name": "P1", "active": false}, {"name": "P2", "active": false}, {"name": "P3", "active": false},
                {"name": "P4", "active": false}, {"name": "P5", "active": false}, {"name": "Next", "active": false}]}]})";

class TutorialTest : public FrontendFixture {
protected:
    TutorialTest() {
        writeScene("Menu", kTutorial);
        EXPECT_TRUE(engine().loadSceneNow("Menu"));
    }
    TutorialScript& tutorial() { return *engine().find("Tutorial")->getComponent<TutorialScript>(); }
    // Which pages are up, as "10000", and whether the next-page control is.
    std::string shown() {
        // For example, 00100+next means page 3 alone is up with the control still shown.
        std::string s;
        for (int i = 1; i <= 5; ++i) s += engine().find("Tutorial/P" + std::to_string(i))->activeSelf() ? '1' : '0';
        return s + (engine().find("Tutorial/Next")->activeSelf() ? "+next" : "");
    }
};

TEST_F(TutorialTest, StartsWhenFirstShownAndStepsToTheLastPage) {
    frames(2);
    EXPECT_EQ(shown(), "00000") << "a hidden tutorial does not start";
    engine().find("Tutorial")->setActive(true);
    frames(1);
    EXPECT_EQ(shown(), "10000+next");
    EXPECT_EQ(tutorial().index, 1);
    for (const char* expected : {"01000+next", "00100+next", "00010+next", "00001"}) {
        tutorial().nextButtonPressed();
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_EQ(tutorial().index, 5);
}

TEST_F(TutorialTest, APressPastTheLastPageChangesNothing) {
    engine().find("Tutorial")->setActive(true);
    frames(1);
    // Four presses lead from page 1 to page 5, leaving the index at 5. One more would need a sixth
    // panel, past the end of the five, and throws before any page or the index has changed.
    for (int i = 0; i < 4; ++i) tutorial().nextButtonPressed();
    EXPECT_THROW(tutorial().nextButtonPressed(), std::out_of_range);
    EXPECT_EQ(shown(), "00001");
    EXPECT_EQ(tutorial().index, 5);
}

}  // namespace
