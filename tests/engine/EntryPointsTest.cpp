#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/EntryPoints.h"
#include "tests/engine/EngineFixture.h"

namespace {

class EntryPointsTest : public EngineFixture {};

// A close button hides its panel and a menu button shows another, with no behaviour of
// their own; anything but true or false is refused and the object keeps its state.
TEST_F(EntryPointsTest, SetActiveShowsAndHidesTheTarget) {
    auto& panel = engine().createObject("Panel");
    auto& other = engine().createObject("Other");
    other.setActive(false);
    auto& close = engine().createObject("Close", &panel).addComponent<engine::Button>();
    close.onClick = {{&panel, "GameObject.SetActive", "false"}, {&other, "GameObject.SetActive", "true"}};
    frames(1);
    ASSERT_TRUE(close.click());
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(other.activeSelf());

    const std::string maybe = "maybe";
    for (const std::string* argument : {static_cast<const std::string*>(nullptr), &maybe}) {
        std::string error;
        EXPECT_FALSE(engine::callEntryPoint(other, "GameObject.SetActive", argument, error));
        EXPECT_EQ(error, "GameObject.SetActive takes true or false");
        EXPECT_TRUE(other.activeSelf());
    }
}

}  // namespace
