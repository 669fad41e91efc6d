#include <gtest/gtest.h>

#include <string>

#include "platform/engine/data/ContentError.h"
#include "platform/engine/data/EntryPoints.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/ui/Button.h"
#include "tests/support/EngineFixture.h"

namespace {

// An entry point whose own work fails with a content error, as a missing template would.
class Spawner : public engine::Component {
public:
    int calls = 0;
    static void describe(engine::TypeBuilder<Spawner>& t) { t.entry("spawn", &Spawner::spawn); }
    void spawn(int count) {
        ++calls;
        throw engine::ContentError("no template \"Ghost" + std::to_string(count) + "\"");
    }
};

class EntryPointsTest : public EngineFixture {
protected:
    EntryPointsTest() { engine().types().add<Spawner>("Spawner"); }
};

// Only a value the argument cannot take is tried again as text; the method runs once
// and its own error reaches the caller as it is.
TEST_F(EntryPointsTest, MethodsOwnContentErrorIsNotMistakenForABadArgument) {
    auto& spawner = engine().createObject("Spawner").addComponent<Spawner>();
    const std::string two = "2";
    const auto called = engine::callEntryPoint(spawner.gameObject(), "Spawner.spawn", &two);
    EXPECT_FALSE(called);
    EXPECT_EQ(spawner.calls, 1);
    EXPECT_EQ(called.error(), "Spawner.spawn threw: no template \"Ghost2\"");
}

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
        const auto called = engine::callEntryPoint(other, "GameObject.SetActive", argument);
        EXPECT_FALSE(called);
        EXPECT_EQ(called.error(), "GameObject.SetActive takes true or false");
        EXPECT_TRUE(other.activeSelf());
    }
}

}  // namespace
