/*
 * Loads a scene whose components name their type by either of two keys, and checks that the fields
 * reach the behaviour.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

// A behaviour with a field named like the component key itself.
class Kind : public engine::Behaviour {
public:
    std::string type;
    int size = 0;

    static void describe(engine::TypeBuilder<Kind>& t) { t.field("type", &Kind::type).field("size", &Kind::size); }
};

class ObjectBuilderTest : public EngineFixture {
protected:
    // The type must be registered before a scene that names "Kind" is loaded.
    ObjectBuilderTest() { engine().types().add<Kind>("Kind"); }
};

TEST_F(ObjectBuilderTest, AComponentWithATypeFieldNamesItselfAsComponent) {
    // In A, "component" names the type, which leaves "type" free to fill the field with LANTERN. B
    // has no "component", so its "type" names the behaviour.
    writeFile("scenes/Kinds.json", R"({"objects": [
        {"name": "A", "components": [{"component": "Kind", "type": "LANTERN", "size": 2}]},
        {"name": "B", "components": [{"type": "Kind", "size": 3}]}]})");
    ASSERT_TRUE(engine().loadSceneNow("Kinds"));
    const Kind* a = engine().find("A")->getComponent<Kind>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->type, "LANTERN");
    EXPECT_EQ(a->size, 2);
    EXPECT_EQ(engine().find("B")->getComponent<Kind>()->size, 3);
}

}  // namespace
