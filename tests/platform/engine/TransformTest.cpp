/*
 * Builds small parent chains and checks that the world position, yaw and scale read from an object
 * follow writes made to it or to its parents. The main test keeps one chain of three objects and
 * writes to it step by step, so each expected value rests on the writes before it. The other test
 * covers a write that follows a NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class TransformTest : public EngineFixture {
protected:
    static void expectNear(engine::Vec3 a, engine::Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }
};

// World values are kept between reads: every kind of write, on the object or on any
// parent, must still show in the next read.
TEST_F(TransformTest, WorldValuesFollowEveryWriteUpTheChain) {
    auto& root = engine().createObject("Root");
    auto& middle = engine().createObject("Middle", &root);
    auto& leaf = engine().createObject("Leaf", &middle);
    leaf.transform().setLocalPosition({1, 0, 0});
    expectNear(leaf.transform().position(), {1, 0, 0});
    const auto before = leaf.transform().worldVersion();
    EXPECT_EQ(leaf.transform().worldVersion(), before) << "nothing changed";
    leaf.transform().setLocalPosition({1, 0, 0});
    // Root has no parent, so its world position is its local one and this writes the zero it
    // already holds. A write that changes nothing must leave the version of the objects below
    // alone.
    root.transform().setPosition({0, 0, 0});
    EXPECT_EQ(leaf.transform().worldVersion(), before) << "the same values written again";

    root.transform().setLocalPosition({0, 0, 5});
    expectNear(leaf.transform().position(), {1, 0, 5});
    EXPECT_NE(leaf.transform().worldVersion(), before);

    // A quarter turn about Y carries the leaf's offset (1, 0, 0) to (0, 0, -1), and the root's z
    // of 5 then gives 4.
    middle.transform().setLocalRotation(engine::Quat::angleAxis(90, {0, 1, 0}));
    expectNear(leaf.transform().position(), {0, 0, 4});
    EXPECT_NEAR(leaf.transform().yaw(), 90.0f, 1e-3f);

    // Scaling the root doubles the turned offset to (0, 0, -2), so z becomes 5 - 2 = 3.
    root.transform().setLocalScale({2, 2, 2});
    expectNear(leaf.transform().position(), {0, 0, 3});
    expectNear(leaf.transform().lossyScale(), {2, 2, 2});

    // A world write has to be turned back into a local value through the parents' scale, turn and
    // offset, or the read below would differ.
    leaf.transform().setPosition({7, 0, 7});
    expectNear(leaf.transform().position(), {7, 0, 7});
    // The root's -90 cancels the middle's +90.
    root.transform().rotate({0, -90, 0});
    EXPECT_NEAR(leaf.transform().yaw(), 0.0f, 1e-3f);
}

TEST_F(TransformTest, ValueThatIsNotANumberIsNotKeptAsUnchanged) {
    auto& o = engine().createObject("O");
    // NaN makes ordinary comparisons false, so a test for "has it moved" can wrongly answer no.
    // The write of 2 below must still replace it.
    o.transform().setLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_TRUE(std::isnan(o.transform().position().x));
    o.transform().setLocalPosition({2, 0, 0});
    expectNear(o.transform().position(), {2, 0, 0});
}

}  // namespace
