/*
 * Drives a KidController with stick input and with tagged triggers dropped onto it, then checks
 * its speed, its flags and the traced sounds. The fixture builds the joystick, camera and kid and
 * steps one frame before a test body runs. Tests place a trigger at the kid's current position and
 * step two frames before reading the outcome, since nothing is checked until the engine has
 * advanced.
 */
#include <gtest/gtest.h>

#include "game/CameraShake.h"
#include "game/KidController.h"
#include "platform/controls/Joystick.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/CircleCollider.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"
#include "tests/game/PropsFixture.h"

namespace {

using engine::Vec3;

class KidControllerTest : public PropsFixture {
protected:
    KidControllerTest() {
        engine().createObject("Movement").addComponent<controls::Joystick>();
        camera = &engine().createObject("Camera").addComponent<CameraShake>();
        kidObject = &engine().createObject("Kid");
        kidObject->addComponent<engine::Body>().setFreezeRotation(true);
        kidObject->addComponent<engine::CircleCollider>().setRadius(0.3f);
        kid = &kidObject->addComponent<KidController>();
        kid->audioManager = &kidObject->addComponent<engine::AudioSource>();
        kid->hitKey = makeClip(0.3);
        kid->testProperties = CameraShake::Properties(0, 0.3f, 20, 0.5f, 0.5f, 0.5f, 1);
        frames(1);
    }
    // The fixture never assigns myRigidbody, so this relies on the kid having found its own body.
    float speed() { return kid->myRigidbody->speed(); }

    CameraShake* camera = nullptr;
    engine::GameObject* kidObject = nullptr;
    KidController* kid = nullptr;
};

TEST_F(KidControllerTest, AFullPushAcceleratesToMaxSpeedAndHoldsIt) {
    engine().input().setStick(1, 0);
    // Three frames must leave the speed strictly between zero and maxSpeed, so a kid that jumped
    // straight to full speed would fail.
    frames(3);
    EXPECT_GT(speed(), 0.0f);
    EXPECT_LT(speed(), kid->maxSpeed);
    frames(60);
    // Measured after 60 frames of run-up; the next 60 count as one second, hence maxSpeed * 1.0f
    // below.
    const Vec3 before = kidObject->transform().position();
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_NEAR(speed(), kid->maxSpeed, 1e-3f);
    }
    // The distance covered is the cap's too, not only the speed read between steps.
    EXPECT_NEAR(kidObject->transform().position().x - before.x, kid->maxSpeed * 1.0f, 0.05f);
    // A unit forward with x above 0.99 points within about 8 degrees of the push.
    EXPECT_GT(kidObject->transform().forward().x, 0.99f);
}

TEST_F(KidControllerTest, AHazardShakesTheCameraOnceAndStopsTheKid) {
    engine().input().setStick(0, 1);
    // Gets the kid moving first, so that the zero speed at the end shows a real stop.
    frames(30);
    auto& laser = trigger("Laser", kidObject->transform().position());
    laser.setTag("Laser");
    frames(2);
    EXPECT_TRUE(kid->LevelFailed);
    EXPECT_FALSE(kid->canControl);
    EXPECT_TRUE(camera->shaking());
    EXPECT_EQ(traced("continue acLaserDeath"), 1);
    EXPECT_EQ(engine().device().vibrations(), 1);
    // A second hazard with another tag must leave the count at 1, as the level has already failed.
    auto& obstacle = trigger("Obstacle", kidObject->transform().position());
    obstacle.setTag("Obstacle");
    frames(2);
    EXPECT_EQ(traced("continue acLaserDeath"), 1);
    EXPECT_EQ(speed(), 0.0f);
}

TEST_F(KidControllerTest, KeysAndBarsWorkWithTheirSoundsSilencedBySfxIndex) {
    engine().prefs().setInt(PrefKeys::kSfxIndex, 1);
    auto& key = trigger("Key", kidObject->transform().position());
    key.setTag("Key");
    frames(2);
    EXPECT_EQ(kid->KeyIndex, 1);
    EXPECT_FALSE(kid->audioManager->isPlaying());
    // The bars come after the key because opening them spends it: KeyIndex goes from 1 back to 0.
    auto& bars = trigger("Rods", kidObject->transform().position());
    bars.setTag("Rods");
    // A child for the bars to lose: opening removes it, while the Rods object stays with its
    // collider disabled.
    auto& look = engine().createObject("Look", &bars);
    (void)look;
    frames(2);
    EXPECT_EQ(kid->KeyIndex, 0);
    EXPECT_EQ(engine().find("Rods/Look"), nullptr);
    EXPECT_NE(engine().find("Rods"), nullptr);
    EXPECT_FALSE(bars.getComponent<engine::Collider>()->isEnabled());
}

TEST_F(KidControllerTest, TheExitWinsOnce) {
    auto& exit = trigger("Stair", kidObject->transform().position());
    exit.setTag("Stair");
    frames(2);
    EXPECT_TRUE(kid->LevelCompleted);
    EXPECT_EQ(kid->myRigidbody->bodyType(), engine::BodyType::Kinematic);
    EXPECT_EQ(traced("one-shot acWin"), 1);
}

}  // namespace
