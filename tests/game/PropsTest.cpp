#include <gtest/gtest.h>

#include <cmath>

#include "game/Cannon.h"
#include "game/CellFrectureWall.h"
#include "game/Door2.h"
#include "game/Laser.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Animator.h"
#include "tests/game/PropsFixture.h"

namespace {

using engine::Vec3;

// A door whose panel slides from x = 0 (closed) to x = 3 (open); its trigger is at z = 5.
class DoorTest : public PropsFixture {
protected:
    DoorTest() {
        auto& root = trigger("Wardrobe", {0, 0, 5});
        door = &root.addComponent<Door2>();
        auto& panel = engine().createObject("PuertaPanel", &root);
        auto& open = engine().createObject("Open", &root);
        open.transform().setPosition({3, 0, 5});
        auto& close = engine().createObject("Close", &root);
        close.transform().setPosition({0, 0, 5});
        panel.transform().setPosition({0, 0, 5});
        door->Door2Obj = &panel;
        door->transformOpen = &open;
        door->transformClose = &close;
        player = &walker("Player", "Player");
        frames(1);
        engine().audio().clearTrace();
    }
    float panelX() { return door->Door2Obj->transform().position().x; }

    Door2* door = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(DoorTest, OpensInTenthsAndStopsExactlyAtTheMark) {
    player->transform().setPosition({0, 0, 5});
    frames(1);  // the physics step of this frame delivers the entry; the frame moves once
    EXPECT_TRUE(door->move);
    std::vector<float> xs{panelX()};
    while (door->move && xs.size() < 50) {
        frames(1);
        xs.push_back(panelX());
    }
    ASSERT_FALSE(door->move);
    // Every step is a tenth; the last one may be a sliver of one, as the sum of tenths drifts.
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 0.1f, 1e-4f) << i;
    EXPECT_LE(xs.back() - xs[xs.size() - 2], 0.1f + 1e-4f);
    EXPECT_EQ(panelX(), 3.0f);
    EXPECT_FALSE(door->moveToNew);
    // The moving loop waits for the start sound to end, and stops on arrival.
    EXPECT_EQ(traced("continue acInicioWardrobe"), 1);
    EXPECT_EQ(traced("loop acMoveWardrobe"), 1);
    EXPECT_EQ(traced("stop acMoveWardrobe"), 1);
    EXPECT_EQ(traced("continue acFinalWardrobe"), 1);
    EXPECT_FALSE(sounds->CheckAudioClipPlaying(sounds->acMoveWardrobe));

    // Entered again, it closes.
    player->transform().setPosition({50, 0, 50});
    frames(2);
    player->transform().setPosition({0, 0, 5});
    frames(60);
    EXPECT_EQ(panelX(), 0.0f);
    EXPECT_TRUE(door->moveToNew);
}

TEST_F(DoorTest, AGhostDoesNotOpenItButAPushedObjectDoes) {
    auto& ghost = walker("Ghost", "Cop");
    ghost.transform().setPosition({0, 0, 5});
    frames(3);
    EXPECT_FALSE(door->move);
    auto& box = walker("Box", "Object");
    box.transform().setPosition({0, 0, 5});
    frames(2);
    EXPECT_TRUE(door->move);
}

class SwitchTest : public PropsFixture {
protected:
    SwitchTest() {
        auto& plate = trigger("Switch", {0, 0, 0});
        sw = &plate.addComponent<Laser>();
        beam = &engine().createObject("Beam");
        sw->LaserObj = beam;
        frames(1);
    }
    Laser* sw = nullptr;
    engine::GameObject* beam = nullptr;
};

TEST_F(SwitchTest, ThePlayerTogglesTheLaserOnEveryStep) {
    auto& player = walker("Player", "Player");
    step(player, {0, 0, 0});
    EXPECT_FALSE(beam->activeSelf());
    frames(40);  // the click sound ends; a continue sound never plays twice at once
    step(player, {0, 0, 0});
    EXPECT_TRUE(beam->activeSelf());
    EXPECT_EQ(traced("continue acBotonSuelo"), 2);
}

TEST_F(SwitchTest, FinishTogglesOnceAndSwitchesTheSwitchOff) {
    auto& finish = walker("Finisher", "Finish");
    step(finish, {0, 0, 0});
    EXPECT_FALSE(beam->activeSelf());
    auto& player = walker("Player", "Player");
    step(player, {0, 0, 0});
    step(finish, {0, 0, 0});
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_FALSE(sw->gameObject().getComponent<engine::Collider>()->isEnabled());
}

// A plate at the origin; the block starts at `home` and travels to `target`.
class BlockTest : public PropsFixture {
protected:
    void build(Vec3 home, Vec3 target) {
        auto& plate = trigger("Plate", {0, 0, 0});
        cannon = &plate.addComponent<Cannon>();
        block = &engine().createObject("Block");
        block->transform().setPosition(home);
        auto& mark = engine().createObject("Target");
        mark.transform().setPosition(target);
        cannon->CannonObj = block;
        cannon->Target = &mark;
        player = &walker("Player", "Player");
        frames(1);
    }
    // Frames until the block turns back; -1 if it never does within `limit`.
    int framesUntilTurn(int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (cannon->ReachIndex) return i;
        }
        return -1;
    }
    Vec3 at() { return block->transform().position(); }

    Cannon* cannon = nullptr;
    engine::GameObject* block = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(BlockTest, SameXTravelsAlongZAndTurnsWhenZMatches) {
    build({3, 0, 2}, {3, 0, 5});
    EXPECT_TRUE(cannon->ApproximatelyInZ);
    player->transform().setPosition({0, 0, 0});
    frames(1);
    ASSERT_TRUE(cannon->DoIt);
    const int turn = framesUntilTurn();
    EXPECT_NEAR(turn, std::ceil(3.0f / Cannon::kStep), 2);
    for (int i = 0; i < 200 && cannon->DoIt; ++i) frames(1);
    EXPECT_FALSE(cannon->DoIt);
    EXPECT_EQ(at(), (Vec3{3, 0, 2}));
    EXPECT_EQ(traced("continue acPuertaInicial"), 1);
    EXPECT_EQ(traced("stop acPuertaMedia"), 1);
    EXPECT_EQ(traced("continue acPuertaFinal"), 1);
}

// Along x the block turns when x matches, and comes home the way it went.
TEST_F(BlockTest, OtherwiseTravelsAlongXAndTurnsWhenXMatches) {
    build({2, 0, 2}, {5, 0, 2});
    EXPECT_FALSE(cannon->ApproximatelyInZ);
    player->transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_NEAR(framesUntilTurn(), std::ceil(3.0f / Cannon::kStep), 2);
    EXPECT_NEAR(at().x, 5.0f, 2 * Cannon::kStep);  // the way back begins in the turning frame
    for (int i = 0; i < 400 && cannon->DoIt; ++i) frames(1);
    EXPECT_EQ(at(), (Vec3{2, 0, 2}));
}

// A new step on the plate during a trip sends the block out again from where it is.
TEST_F(BlockTest, ASecondStepSendsItOutAgain) {
    build({2, 0, 2}, {5, 0, 2});
    player->transform().setPosition({0, 0, 0});
    frames(1);
    framesUntilTurn();
    player->transform().setPosition({50, 0, 50});
    frames(10);
    const float back = at().x;
    ASSERT_LT(back, 5.0f);
    player->transform().setPosition({0, 0, 0});
    frames(2);
    EXPECT_FALSE(cannon->ReachIndex);
    EXPECT_GT(at().x, back);
}

// A wall of two pieces; its trigger is larger than the pieces.
class CrumbleTest : public PropsFixture {
protected:
    CrumbleTest() {
        auto& root = trigger("Crumble", {0, 0, 0}, 2.0f);
        wall = &root.addComponent<CellFrectureWall>();
        for (const char* name : {"PieceA", "PieceB"}) {
            auto& piece = engine().createObject(name, &root);
            piece.addComponent<engine::BoxCollider>().setSize({0.5f, 1, 1});
            piece.addComponent<engine::Animator>();
            pieces.push_back(&piece);
        }
        frames(1);
    }
    bool solid(int i) { return pieces[i]->getComponent<engine::Collider>()->isEnabled(); }

    CellFrectureWall* wall = nullptr;
    std::vector<engine::GameObject*> pieces;
};

TEST_F(CrumbleTest, AGhostMakesItFallAndThePiecesStaySolidForHalfASecond) {
    auto& ghost = walker("Ghost", "Cop");
    ghost.getComponent<engine::Body>()->setBodyType(engine::BodyType::Kinematic);
    ghost.transform().setPosition({0.9f, 0, 0});
    frames(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pieces[i]->getComponent<engine::Animator>()->triggerCount("Fall"), 1);
        EXPECT_TRUE(solid(i));
    }
    EXPECT_FALSE(wall->gameObject().getComponent<engine::Collider>()->isEnabled());
    EXPECT_EQ(traced("continue acMovePlank"), 1);
    frames(25);
    EXPECT_TRUE(solid(0));
    frames(10);
    EXPECT_FALSE(solid(0));
    EXPECT_FALSE(solid(1));
}

TEST_F(CrumbleTest, OnlyThePlayerAndGhostsCountAndOnlyOnce) {
    auto& box = walker("Box", "Object");
    step(box, {0.9f, 0, 0});
    EXPECT_EQ(pieces[0]->getComponent<engine::Animator>()->triggerCount("Fall"), 0);
    auto& player = walker("Player", "Player");
    step(player, {0.9f, 0, 0});
    step(player, {0.9f, 0, 0});
    EXPECT_EQ(pieces[0]->getComponent<engine::Animator>()->triggerCount("Fall"), 1);
}

}  // namespace
