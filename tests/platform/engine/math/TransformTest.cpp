#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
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

// Bit for bit, so that a zero's sign counts; a value that is not a number matches any other,
// since which operand's sign it carries is the compiler's choice of instruction order.
bool sameBits(const engine::Quat& a, const engine::Quat& b) {
    auto same = [](float f, float g) {
        return std::isnan(f) ? std::isnan(g) : std::bit_cast<std::uint32_t>(f) == std::bit_cast<std::uint32_t>(g);
    };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z) && same(a.w, b.w);
}

// Under a parent that turns nothing, world and local rotations are the parent's product with
// them exactly as the product rounds it, signs of zeros included, for any rotation.
TEST_F(TransformTest, RotationsUnderAnUnturnedParentAreTheProductsBitForBit) {
    auto& parent = engine().createObject("Parent");
    auto& child = engine().createObject("Child", &parent);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> values = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.25f, 1e-30f, -1e-40f, nan, inf};
    int mismatches = 0;
    for (int signs = 0; signs < 8; ++signs) {
        const engine::Quat p{signs & 1 ? -0.0f : 0.0f, signs & 2 ? -0.0f : 0.0f, signs & 4 ? -0.0f : 0.0f, 1.0f};
        parent.transform().setLocalRotation(p);
        for (float x : values)
            for (float y : values)
                for (float z : values)
                    for (float w : values) {
                        const engine::Quat q{x, y, z, w};
                        child.transform().setLocalRotation(q);
                        if (!sameBits(child.transform().rotation(), p * q)) ++mismatches;
                        child.transform().setRotation(q);
                        if (!sameBits(child.transform().localRotation(), p.inverse() * q)) ++mismatches;
                    }
    }
    EXPECT_EQ(mismatches, 0);
}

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
    root.transform().setPosition({0, 0, 0});
    EXPECT_EQ(leaf.transform().worldVersion(), before) << "the same values written again";

    root.transform().setLocalPosition({0, 0, 5});
    expectNear(leaf.transform().position(), {1, 0, 5});
    EXPECT_NE(leaf.transform().worldVersion(), before);

    middle.transform().setLocalRotation(engine::Quat::angleAxis(90, {0, 1, 0}));
    expectNear(leaf.transform().position(), {0, 0, 4});
    EXPECT_NEAR(leaf.transform().yaw(), 90.0f, 1e-3f);

    root.transform().setLocalScale({2, 2, 2});
    expectNear(leaf.transform().position(), {0, 0, 3});
    expectNear(leaf.transform().lossyScale(), {2, 2, 2});

    leaf.transform().setPosition({7, 0, 7});
    expectNear(leaf.transform().position(), {7, 0, 7});
    root.transform().rotate({0, -90, 0});
    EXPECT_NEAR(leaf.transform().yaw(), 0.0f, 1e-3f);
}

// The world rotation and its yaw outlive moves: each read must still be the one made anew
// after a turn anywhere up the chain, read from below without the turned object read first.
TEST_F(TransformTest, KeptRotationFollowsATurnAnywhereUpTheChain) {
    auto& root = engine().createObject("Root");
    auto& middle = engine().createObject("Middle", &root);
    auto& leaf = engine().createObject("Leaf", &middle);
    auto expectFresh = [&](float yaw) {
        const engine::Quat made =
            root.transform().localRotation() * middle.transform().localRotation() * leaf.transform().localRotation();
        const engine::Quat world = leaf.transform().rotation();
        EXPECT_NEAR(world.y, made.y, 1e-6f);
        EXPECT_NEAR(world.w, made.w, 1e-6f);
        EXPECT_NEAR(leaf.transform().yaw(), yaw, 1e-3f);
        EXPECT_EQ(leaf.transform().yaw(), world.yaw());
    };
    leaf.transform().setLocalRotation(engine::Quat::angleAxis(30, {0, 1, 0}));
    expectFresh(30);
    for (int i = 0; i < 3; ++i) {
        leaf.transform().setLocalPosition({static_cast<float>(i), 0, 0});
        root.transform().setLocalPosition({0, 0, static_cast<float>(i)});
        expectFresh(30);
    }
    root.transform().setLocalRotation(engine::Quat::angleAxis(20, {0, 1, 0}));
    expectFresh(50);
    middle.transform().rotate({0, 10, 0});
    leaf.transform().setLocalPosition({5, 0, 0});
    expectFresh(60);
    leaf.transform().setRotation(engine::Quat::angleAxis(-45, {0, 1, 0}));
    expectFresh(315);
    root.transform().setLocalRotation({});
    expectFresh(295);
}

// Euler angles turn about z, then x, then y; the written-out product must agree with the
// three turns composed, and read back as the same angles away from a quarter turn about x.
TEST(QuatTest, EulerAnglesAreTheTurnsAboutZThenXThenY) {
    const engine::Vec3 cases[] = {{0, 0, 0},     {0, 90, 0},     {30, 0, 0},  {0, 0, -45},
                                  {20, 130, 70}, {-60, 250, 10}, {89, 45, 0}, {10, -170, 179}};
    for (const engine::Vec3& e : cases) {
        const engine::Quat composed = engine::Quat::angleAxis(e.y, {0, 1, 0}) *
                                      engine::Quat::angleAxis(e.x, {1, 0, 0}) * engine::Quat::angleAxis(e.z, {0, 0, 1});
        const engine::Quat q = engine::Quat::fromEuler(e);
        EXPECT_NEAR(q.x, composed.x, 1e-6f) << e.x << ", " << e.y << ", " << e.z;
        EXPECT_NEAR(q.y, composed.y, 1e-6f) << e.x << ", " << e.y << ", " << e.z;
        EXPECT_NEAR(q.z, composed.z, 1e-6f) << e.x << ", " << e.y << ", " << e.z;
        EXPECT_NEAR(q.w, composed.w, 1e-6f) << e.x << ", " << e.y << ", " << e.z;
        if (std::fabs(e.x) < 80.0f) {
            const engine::Vec3 back = q.eulerAngles();
            const engine::Vec3 want = engine::Quat::fromEuler(back).eulerAngles();
            EXPECT_NEAR(back.y, want.y, 1e-3f);
            EXPECT_NEAR(std::remainder(back.y - e.y, 360.0f), 0.0f, 1e-3f);
        }
    }
    EXPECT_EQ(engine::Quat::fromEuler({0, 0, 0}), engine::Quat::identity()) << "no turn is exactly none";
}

// Looking along a direction turns +z onto it, on level ground and off it alike.
TEST(QuatTest, LookRotationTurnsForwardOntoTheDirection) {
    const engine::Vec3 cases[] = {{0, 0, 1},         {1, 0, 0},          {-1, 0, 0},    {0, 0, -1},
                                  {0.3f, 0, -0.95f}, {-2, 0, 5},         {1e-4f, 0, 1}, {0, 1, 1},
                                  {3, -1, -2},       {-0.3f, 0, -0.95f}, {1e-4f, 0, -1}};
    for (const engine::Vec3& d : cases) {
        const engine::Vec3 along = engine::Quat::lookRotation(d).rotate({0, 0, 1});
        const engine::Vec3 want = d.normalized();
        EXPECT_NEAR(along.x, want.x, 1e-5f) << d.x << ", " << d.y << ", " << d.z;
        EXPECT_NEAR(along.y, want.y, 1e-5f) << d.x << ", " << d.y << ", " << d.z;
        EXPECT_NEAR(along.z, want.z, 1e-5f) << d.x << ", " << d.y << ", " << d.z;
        // Up stays up as far as it can: no roll.
        EXPECT_NEAR(engine::Quat::lookRotation(d).rotate({1, 0, 0}).y, 0.0f, 1e-5f);
        // On level ground: the same turn, and the same sign, as the heading's Euler angle.
        if (d.y != 0.0f) continue;
        const engine::Quat q = engine::Quat::lookRotation(d);
        const engine::Quat e = engine::Quat::fromEuler({0, std::atan2(d.x, d.z) * 180.0f / 3.14159265f, 0});
        EXPECT_NEAR(q.w, e.w, 1e-5f) << d.x << ", " << d.y << ", " << d.z;
        EXPECT_NEAR(q.y, e.y, 1e-5f) << d.x << ", " << d.y << ", " << d.z;
    }
}

// Normalizing and turning towards a direction of unit length take a shortcut past the root
// and the divisions; it must give to the last bit what the long way gives. Twice the vector
// takes the long way, and every step of it halves exactly.
TEST(QuatTest, UnitDirectionsTurnAndNormalizeToTheBitAsTheLongWayDoes) {
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    int shortcuts = 0;
    for (int i = 0; i < 6284; ++i) {
        const float angle = static_cast<float>(i) * 0.001f;
        const engine::Vec3 raw{std::sin(angle), 0.0f, std::cos(angle)};
        for (const engine::Vec3& unit : {raw, raw.normalized(), engine::Vec3{raw.x, 0.01f, raw.z}.normalized()}) {
            const float squared = unit.dot(unit);
            shortcuts += squared == 1.0f || squared == engine::Vec3::kJustOverOne ? 1 : 0;
            const engine::Vec3 once = unit.normalized();
            const engine::Vec3 longWay = (unit * 2.0f).normalized();
            EXPECT_TRUE(bits(once.x) == bits(longWay.x) && bits(once.y) == bits(longWay.y) &&
                        bits(once.z) == bits(longWay.z))
                << "normalized at " << angle;
            const engine::Quat turn = engine::Quat::yawTowards(unit.x, unit.z);
            const engine::Quat turnLong = engine::Quat::yawTowards(unit.x * 2.0f, unit.z * 2.0f);
            EXPECT_TRUE(bits(turn.y) == bits(turnLong.y) && bits(turn.w) == bits(turnLong.w)) << "turn at " << angle;
        }
    }
    EXPECT_GT(shortcuts, 1000) << "the cases must take the shortcut";
}

// A point goes to the world and back through a chain of turned, moved and scaled parents.
TEST_F(TransformTest, PointsMapToTheWorldAndBackThroughTheChain) {
    auto& root = engine().createObject("Root");
    auto& middle = engine().createObject("Middle", &root);
    auto& leaf = engine().createObject("Leaf", &middle);
    root.transform().setLocalPosition({3, 0, -2});
    root.transform().setLocalRotation(engine::Quat::fromEuler({0, 30, 0}));
    middle.transform().setLocalScale({2, 1, 0.5f});
    middle.transform().setLocalRotation(engine::Quat::fromEuler({10, 0, 20}));
    leaf.transform().setLocalPosition({1, 2, 3});
    const engine::Vec3 p{0.5f, -1, 4};
    // By hand: each parent's rotation of its scaled point, plus its position.
    auto step = [](const engine::Transform& t, engine::Vec3 v) {
        return t.localRotation().rotate(v.scaled(t.localScale())) + t.localPosition();
    };
    const engine::Vec3 expected = step(root.transform(), step(middle.transform(), step(leaf.transform(), p)));
    expectNear(leaf.transform().transformPoint(p), expected);
    expectNear(leaf.transform().inverseTransformPoint(expected), p);
    expectNear(leaf.transform().transformVector({0, 0, 1}),
               leaf.transform().transformPoint({0, 0, 1}) - leaf.transform().position());
    // A flattened parent cannot be inverted: what lies along its zero axis reads as 0.
    middle.transform().setLocalScale({2, 0, 0.5f});
    const engine::Vec3 back = leaf.transform().inverseTransformPoint(leaf.transform().transformPoint(p));
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
}

TEST_F(TransformTest, ValueThatIsNotANumberIsNotKeptAsUnchanged) {
    auto& o = engine().createObject("O");
    o.transform().setLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_TRUE(std::isnan(o.transform().position().x));
    o.transform().setLocalPosition({2, 0, 0});
    expectNear(o.transform().position(), {2, 0, 0});
}

}  // namespace
