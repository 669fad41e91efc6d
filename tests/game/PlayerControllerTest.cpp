/*
 * Puts a PlayerController into a running engine and checks what it does to its body, animator,
 * lights and device. Each test gives input through the virtual stick, a tagged prop laid over the
 * character or a stored preference, steps some frames, and then reads the result. The fixture's
 * constructor steps no frames, so the controller's start-up falls into the first frames a test
 * steps. The flag canMove is static and so outlives a fixture; start-up has to set it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/PlayerController.h"
#include "platform/controls/Joystick.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Body.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CircleCollider.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;

// Slack for float results in world units and units per second; it is tiny beside the full speed of
// 5, so a wrong axis or sign still fails.
constexpr float kNear = 1e-3f;

// A character at (3, 0.1, 2) with its lights and effects, and the joystick "Movement"
// under its canvas. moveSpeed 250 makes a full push 5 units per second.
class PlayerControllerTest : public EngineFixture {
protected:
    PlayerControllerTest() {
        auto& canvas = engine().createObject("JoystickCanvas");
        stick = &engine().createObject("Movement", &canvas).addComponent<controls::Joystick>();

        player = &engine().createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({3.0f, 0.1f, 2.0f});
        body = &player->addComponent<engine::Body>();
        player->addComponent<engine::CircleCollider>().setRadius(0.4f);
        animator = &player->addComponent<engine::Animator>();
        pc = &player->addComponent<PlayerController>();
        pc->moveSpeed = 250.0f;
        pc->FlashLights = hiddenChild("FlashLights");
        pc->Lantern = hiddenChild("Lantern");
        pc->BigLight = hiddenChild("BigLight");
        pc->ElectroPartical = hiddenChild("Electro");
        // The template file has to exist before the content library is asked for it by name.
        // ExitWinsOnce later finds the spawned object under the same name.
        writeFile("templates/Confetti.json", R"({"name": "Confetti"})");
        pc->ConfettiPartical.templ = &engine().content().templ("Confetti");
    }

    // Lights and effects begin hidden, so one that is found active later was switched on by the
    // controller.
    engine::GameObject* hiddenChild(const std::string& name) {
        auto& o = engine().createObject(name, player);
        o.setActive(false);
        return &o;
    }
    // A prop laid over the character, and the physics steps that report it. The handle
    // reads empty once the character has used the prop up.
    engine::Ref<engine::GameObject> touch(const std::string& tag, bool trigger = true) {
        // The counter keeps object names distinct: bars followed by two keys become Rods1, Key2
        // and Key3.
        auto& o = engine().createObject(tag + std::to_string(++props_));
        o.setTag(tag);
        // The position is set before the collider is added, so the collider first appears already
        // over the character and not at the origin.
        o.transform().setPosition(player->transform().position());
        // A solid prop gets a kinematic body, so the contact is a collision and not a trigger
        // entry, and the prop is not pushed away by it.
        if (!trigger) o.addComponent<engine::Body>().setBodyType(engine::BodyType::Kinematic);
        o.addComponent<engine::BoxCollider>().setTrigger(trigger);
        // The handle is taken before the frames run, because the character may destroy the prop
        // during them and the plain reference would then dangle.
        engine::Ref<engine::GameObject> prop(&o);
        frames(3);
        return prop;
    }
    // The stick stays at this value until the next push, and only frames stepped afterwards see
    // it.
    void push(float h, float v) { engine().input().setStick(h, v); }
    void setPref(const char* key, int value) { engine().prefs().setInt(key, value); }
    // Reads the object's own flag, whatever its parents' state. The handle must not be empty.
    bool shown(const engine::Ref<engine::GameObject>& o) const { return o->activeSelf(); }
    int vibrations() { return engine().device().vibrations(); }
    void expectHazardKillsOnce(const std::string& tag);

    // The engine owns these objects and components; the fixture only points at them.
    controls::Joystick* stick = nullptr;
    engine::GameObject* player = nullptr;
    engine::Body* body = nullptr;
    engine::Animator* animator = nullptr;
    PlayerController* pc = nullptr;
    int props_ = 0;
};

// Checks each axis on its own without stopping at the first miss, so a failure shows the whole
// vector; the label tells which case it was.
void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, kNear) << what;
    EXPECT_NEAR(got.y, want.y, kNear) << what;
    EXPECT_NEAR(got.z, want.z, kNear) << what;
}

TEST_F(PlayerControllerTest, StartUpEnablesSteering) {
    // All three settings start away from the values expected below, so the test cannot pass on
    // defaults or on what an earlier test left in canMove.
    PlayerController::canMove = false;
    stick->setEnabled(false);
    engine().device().targetFrameRate = 30;
    frames(1);
    EXPECT_TRUE(PlayerController::canMove);
    EXPECT_TRUE(stick->isEnabled());
    EXPECT_EQ(pc->thisRigidbody.get(), body);
    EXPECT_EQ(engine().device().targetFrameRate, 60);
}

// The velocity follows the axes as they are (a half push is half the speed), the
// character faces the push, and it moves from where it stands, at the floor height.
TEST_F(PlayerControllerTest, JoystickAxesSetVelocityAndFacing) {
    struct Case {
        float h, v;
    };
    // The half push expects a speed of 2.5 but a facing of full length. The diagonal (0.6, 0.8)
    // has length 1, so its velocity is (3, 0, 4) and its speed is again 5.
    for (Case c : {Case{1, 0}, Case{0, -1}, Case{0.5f, 0}, Case{0.6f, 0.8f}}) {
        const std::string what = "push " + std::to_string(c.h) + ", " + std::to_string(c.v);
        push(c.h, c.v);
        frames(4);
        EXPECT_TRUE(pc->move) << what;
        expectNear(body->velocity(), Vec3{c.h, 0, c.v} * 5.0f, what);
        expectNear(player->transform().forward(), Vec3{c.h, 0, c.v}.normalized(), what);
    }
    // Moving the character by hand shows that steering goes on from the new x of 3, giving 3 + 5 =
    // 8, while the height returns from 0.7 to 0.1. The slack of 0.25 on x is three frames of
    // travel at 5/60 each.
    player->transform().setPosition({3.0f, 0.7f, 2.0f});
    push(1, 0);
    frames(60);
    const Vec3 at = player->transform().position();
    EXPECT_NEAR(at.y, 0.1f, kNear);
    EXPECT_NEAR(at.x, 8.0f, 0.25f);  // 5 units in a second, from where it was put
    EXPECT_NEAR(at.z, 2.0f, 0.05f);
}

TEST_F(PlayerControllerTest, ReleasingStopsAtOnceAndKeepsTheFacing) {
    push(0, 1);
    frames(4);
    // A centred stick is a zero vector and has no direction, so the facing must come from the last
    // push while the velocity drops to zero without a glide.
    push(0, 0);
    frames(3);
    EXPECT_FALSE(pc->move);
    expectNear(body->velocity(), {}, "released");
    expectNear(player->transform().forward(), {0, 0, 1}, "facing kept");
}

TEST_F(PlayerControllerTest, PauseFreezesSteeringUntilResume) {
    push(1, 0);
    frames(4);
    pc->onPause();
    // The stick turns during the pause, so input that leaked through would change the facing. It
    // is still held after the resume, which is why no second push is needed there.
    push(0, -1);
    const Vec3 pausedAt = player->transform().position();
    // Half a second at full speed would carry the character 2.5 units, far more than the
    // tolerance.
    frames(30);
    EXPECT_FALSE(PlayerController::canMove);
    EXPECT_TRUE(pc->move);  // keeps its last value
    expectNear(player->transform().forward(), {1, 0, 0}, "facing while paused");
    expectNear(player->transform().position(), pausedAt, "no coasting while paused");

    pc->onResume();
    frames(4);
    expectNear(player->transform().forward(), {0, 0, -1}, "facing after resume");
    expectNear(body->velocity(), {0, 0, -5}, "moving after resume");
}

TEST_F(PlayerControllerTest, KeysOpenBarsOneEach) {
    // These bars stay over the character for the whole test. That they survive the two keys shows
    // that a key is spent on a new contact and not on bars already being touched.
    auto barsWithoutKey = touch("Rods");
    frames(1);
    EXPECT_TRUE(barsWithoutKey) << "bars stay without a key";

    auto key1 = touch("Key");
    auto key2 = touch("Key");
    EXPECT_EQ(pc->KeyIndex, 2);
    EXPECT_FALSE(key1);
    EXPECT_FALSE(key2);

    auto bars1 = touch("Rods");
    auto bars2 = touch("Rods");
    EXPECT_FALSE(bars1);
    EXPECT_FALSE(bars2);
    EXPECT_EQ(pc->KeyIndex, 0);
    EXPECT_TRUE(barsWithoutKey) << "a key opens only the bars it is used on";
}

// The level manager clears LevelFailed in the next frame; the character stays dead
// all the same, so a later hazard or the exit changes nothing.
void PlayerControllerTest::expectHazardKillsOnce(const std::string& tag) {
    // The character is brought to full speed first, so the zero velocity expected after the death
    // is a real stop.
    push(1, 0);
    frames(4);
    touch(tag);
    EXPECT_TRUE(pc->LevelFailed);
    EXPECT_FALSE(PlayerController::canMove);
    EXPECT_EQ(body->bodyType(), engine::BodyType::Kinematic);
    expectNear(body->velocity(), {}, "frozen");
    EXPECT_EQ(animator->triggerCount("Death"), 1);
    EXPECT_EQ(vibrations(), 1);
    EXPECT_EQ(shown(pc->ElectroPartical), tag == "Laser");

    // With the flag cleared by hand, a second death would set it again. The counts staying at 1
    // show that the animation and the vibration do not repeat either.
    pc->LevelFailed = false;
    touch("Obstacle");
    touch("Laser");
    touch("Stair");
    EXPECT_FALSE(pc->LevelFailed);
    EXPECT_FALSE(pc->LevelCompleted);
    EXPECT_EQ(animator->triggerCount("Death"), 1);
    EXPECT_EQ(vibrations(), 1);
}

TEST_F(PlayerControllerTest, ObstacleKillsOnce) { expectHazardKillsOnce("Obstacle"); }
TEST_F(PlayerControllerTest, LaserKillsOnceAndElectrocutes) { expectHazardKillsOnce("Laser"); }

TEST_F(PlayerControllerTest, ElectrocutionShowsForHalfASecond) {
    touch("Laser");
    EXPECT_TRUE(shown(pc->ElectroPartical));
    // The death falls somewhere in the three frames of touch, so at least 27/60 = 0.45 s have
    // passed here. Four more frames make it at least 31/60, about 0.52 s, which is past the half
    // second.
    frames(27);  // 0.45 s after the death
    EXPECT_TRUE(shown(pc->ElectroPartical));
    frames(4);
    EXPECT_FALSE(shown(pc->ElectroPartical));
}

TEST_F(PlayerControllerTest, VibrationOffMeansNoDeathVibrates) {
    // The value 1 means vibration is off. The hazard tests leave the preference unset and count
    // one vibration.
    setPref(PrefKeys::kVib, 1);
    touch("Obstacle");
    // A direct call is the second way to die, and it has to respect the preference too.
    pc->kidDie();
    EXPECT_TRUE(pc->LevelFailed);
    EXPECT_EQ(vibrations(), 0);
}

TEST_F(PlayerControllerTest, GhostContactKillsUnlessGhostsAreHidden) {
    setPref(PrefKeys::kHideGhostIsActivated, 1);
    auto ghost = touch("Cop", false);
    EXPECT_FALSE(pc->LevelFailed);
    EXPECT_TRUE(PlayerController::canMove);

    // The ghost leaves and comes back so that a new contact begins after the preference has
    // changed.
    ghost->transform().setPosition({20, 0, 20});
    frames(3);
    setPref(PrefKeys::kHideGhostIsActivated, 0);
    ghost->transform().setPosition(player->transform().position());
    frames(3);
    EXPECT_TRUE(pc->LevelFailed);
    EXPECT_EQ(animator->triggerCount("Death"), 1);
    EXPECT_EQ(body->bodyType(), engine::BodyType::Kinematic);
}

TEST_F(PlayerControllerTest, KidDieKillsEvenAfterTheEnd) {
    touch("Stair");
    // Once the exit is reached, touching a hazard does nothing, but a direct call to kidDie still
    // kills.
    pc->kidDie();
    EXPECT_TRUE(pc->LevelFailed);
    EXPECT_EQ(animator->triggerCount("Death"), 1);
}

TEST_F(PlayerControllerTest, ExitWinsOnce) {
    // Facing -z first makes the expected +z a real turn back.
    push(0, -1);
    frames(4);
    touch("Stair");
    EXPECT_TRUE(pc->LevelCompleted);
    EXPECT_EQ(pc->adsIndex, 1);
    EXPECT_FALSE(PlayerController::canMove);
    EXPECT_FALSE(stick->isEnabled());
    EXPECT_EQ(body->bodyType(), engine::BodyType::Kinematic);
    expectNear(player->transform().forward(), {0, 0, 1}, "unrotated");
    EXPECT_EQ(animator->triggerCount("Win"), 1);
    engine::GameObject* confetti = engine().find("Confetti");
    // Stops the test here if nothing was spawned, as the next line dereferences the pointer.
    ASSERT_NE(confetti, nullptr);
    expectNear(confetti->transform().position(), player->transform().position(), "confetti at the character");

    pc->LevelCompleted = false;  // cleared by the level manager
    touch("Stair");
    touch("Laser");
    EXPECT_EQ(pc->adsIndex, 1);
    EXPECT_FALSE(pc->LevelCompleted);
    EXPECT_FALSE(pc->LevelFailed);
    EXPECT_EQ(animator->triggerCount("Win"), 1);
}

// A resume after the end lets the character turn, but its frozen body stays put.
TEST_F(PlayerControllerTest, ResumeAfterDeathLeavesTheBodyWhereItIs) {
    touch("Obstacle");
    const Vec3 deadAt = player->transform().position();
    pc->onResume();
    // The stick is switched on by the test itself, so a disabled joystick cannot be the reason the
    // body stays put. A live body would travel 2.5 units in these 30 frames.
    stick->setEnabled(true);
    push(1, 0);
    frames(30);
    expectNear(player->transform().position(), deadAt, "dead body");
}

TEST_F(PlayerControllerTest, LightsFollowTheHelpFlags) {
    struct Step {
        int lightsOff, lantern, lightsOn;
        bool flash, lanternShown, big;
    };
    // The order of the rows matters, because the lights carry over from one row to the next. The
    // last row shows the lantern only because the row before it switched it on.
    const Step steps[] = {
        {1, 0, 0, true, false, false},                                 // dark level: small lights from the first frame
        {1, 1, 0, false, true, false},                                 // lantern help
        {1, 0, 0, true, false, false},                                 // its time is over: small lights back
        {1, 0, 1, false, false, true},                                 // lights-on help
        {1, 0, 0, true, false, false}, {0, 1, 0, false, true, false},  // a lit level with the lantern
        {0, 0, 0, false, true, false},                                 // nothing brings small lights to a lit level
    };
    for (const Step& s : steps) {
        setPref(PrefKeys::kLightsOff, s.lightsOff);
        setPref(PrefKeys::kLanternIsActivated, s.lantern);
        setPref(PrefKeys::kLightsOnIsActivated, s.lightsOn);
        frames(1);
        // The label lists the three flags in order, so 101 is a dark level with the lights-on
        // help.
        const std::string what = std::to_string(s.lightsOff) + std::to_string(s.lantern) + std::to_string(s.lightsOn);
        EXPECT_EQ(shown(pc->FlashLights), s.flash) << what;
        EXPECT_EQ(shown(pc->Lantern), s.lanternShown) << what;
        EXPECT_EQ(shown(pc->BigLight), s.big) << what;
    }
}

}  // namespace
