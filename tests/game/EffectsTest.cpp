/*
 * Steps small scene effects frame by frame and checks what a player would see or hear: lightning,
 * camera shake, a spinning coin and two sounds. Each test builds its object on the shared props
 * fixture, lets engine time pass and then reads the light, the transform or the audio trace.
 * Sounds are judged by the text the audio system records for them, so these checks depend on clip
 * names and action words. Random effects are held to bounds, not to exact values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/AudioStep.h"
#include "game/CameraShake.h"
#include "game/LightsFlashEffect.h"
#include "game/RayoSound.h"
#include "game/Rotation2d.h"
#include "platform/engine/render/Light.h"
#include "tests/game/PropsFixture.h"

namespace {

using engine::Vec3;

class LightningTest : public PropsFixture {};

// Watches 20 seconds, or 1200 frames, of random flashes. Each thunder has to come while the light
// is within 1 of its drawn peak, and that peak has to lie between 9 and 12. The totals at the end
// keep the test from passing on a sky that never flashes or never rests.
TEST_F(LightningTest, FlashesPeakNearMaxRangeWithThunderAndRestAtMinRange) {
    for (auto& clip : sounds->acTruenos) clip = makeClip(0.02);
    // Hidden while it is furnished, as a loaded scene sets fields before any hook runs.
    auto& o = engine().createObject("Sky");
    o.setActive(false);
    auto& light = o.addComponent<engine::Light>();
    light.range = 2.0f;
    auto& flash = o.addComponent<LightsFlashEffect>();
    flash.light = &light;
    flash.minRange = 2.0f;
    flash.maxRange = 12.0f;
    o.setActive(true);
    int thunders = 0, restFrames = 0;
    std::size_t seen = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        frames(1);
        const auto& trace = engine().audio().traced();
        // The index carries over between frames, so each trace entry is examined once, in the
        // frame that recorded it. Reading the trace after the loop would compare old thunders with
        // the light's last range.
        for (; seen < trace.size(); ++seen) {
            if (trace[seen].rfind("continue acTruenos[", 0) != 0) continue;
            ++thunders;
            EXPECT_GE(flash.randRange, flash.maxRange - 3.0f);
            EXPECT_LE(flash.randRange, flash.maxRange);
            EXPECT_NEAR(light.range, flash.randRange, 1.0f) << "thunder away from a peak";
        }
        // Two cycles may step the range in the same frame: never more than two steps past the cap.
        EXPECT_LE(light.range, flash.maxRange + 2.0f);
        if (!flash.isFlash) {
            EXPECT_EQ(light.range, flash.minRange);
            ++restFrames;
        }
    }
    EXPECT_GE(thunders, 5);
    EXPECT_GT(restFrames, 60 * 5);
}

// The camera rests at its parent's origin; shakes move it about and bring it back.
class ShakeTest : public PropsFixture {
protected:
    // The rig stands away from the world origin, so a shake that wrote world positions instead of
    // local ones would show up as a large offset. The frame at the end lets the component start
    // before a test uses it.
    ShakeTest() {
        auto& rig = engine().createObject("Rig");
        rig.transform().setPosition({4, 10, -3});
        camera = &engine().createObject("Camera", &rig);
        shake = &camera->addComponent<CameraShake>();
        frames(1);
    }
    float offset() { return camera->transform().localPosition().length(); }
    // Frames until the shake is over (or the limit).
    int runOut(int limit = 60 * 30) {
        // Returns the limit itself when the shake does not end. Callers compare the result with a
        // smaller number, so an endless shake fails there.
        int n = 0;
        while (shake->shaking() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
    // The position has to be exactly zero, not just close. The rotation is checked by the size of
    // w, because a quaternion and its negative describe the same rotation and w may end as 1 or
    // -1.
    void expectAtRest() {
        EXPECT_FALSE(shake->shaking());
        EXPECT_EQ(camera->transform().localPosition(), Vec3{});
        const engine::Quat q = camera->transform().localRotation();
        EXPECT_NEAR(std::fabs(q.w), 1.0f, 1e-5f);
    }
    // The largest displacement over the second half of a shake of `seconds`.
    float lateStrength(float damping, float seconds) {
        shake->StartShake(CameraShake::Properties(30, 1.0f, 20, seconds, 0.3f, damping, 1));
        float most = 0.0f;
        // For 2 seconds this runs 120 frames and counts offsets from index 61 on. Damping is the
        // only setting that differs between the two calls, so it accounts for the difference.
        // Running the shake out afterwards gives the next call a camera at rest.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frames(1);
            if (i > seconds * 30) most = std::max(most, offset());
        }
        runOut();
        return most;
    }

    engine::GameObject* camera = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(ShakeTest, EndsAtRestAlsoWithNoMinimumSpeed) {
    for (float minSpeed : {0.0f, 4.0f}) {
        CameraShake::Properties p(0, 0.5f, 15, 1.0f, 0.5f, 0.5f, 1);
        // The constructor leaves the minimum speed at 0, so the case of 4 has to be set on the
        // field.
        p.minSpeed = minSpeed;
        shake->StartShake(p);
        frames(10);
        EXPECT_GT(offset(), 0.05f);
        EXPECT_LT(runOut(), 60 * 5) << "minSpeed " << minSpeed;
        expectAtRest();
    }
}

// A damping of 0 must leave more than three times the late movement that a damping of 1 does.
TEST_F(ShakeTest, EarlyDampingFadesSoonerThanLateDamping) {
    EXPECT_GT(lateStrength(0.0f, 2.0f), 3.0f * lateStrength(1.0f, 2.0f));
}

TEST_F(ShakeTest, ANewShakeReplacesTheOneUnderWayFromWhereTheCameraIs) {
    shake->StartShake(CameraShake::Properties(0, 2.0f, 10, 10.0f, 0, 0, 0));
    frames(8);
    const Vec3 there = camera->transform().localPosition();
    ASSERT_GT(there.length(), 0.1f);
    // At speed 1 two steps cover at most 2/60, about 0.033, while the camera is already more than
    // 0.1 from rest. A new shake that first jumped back to the origin would therefore break the
    // distance check.
    shake->StartShake(CameraShake::Properties(90, 0.2f, 1, 10.0f, 0, 0, 0));
    frames(1);
    // The new shake steps at once and again this frame, from `there`, at speed 1.
    EXPECT_LT(Vec3::distance(camera->transform().localPosition(), there), 2.0f / 60.0f + 1e-4f);
    EXPECT_LT(runOut(), 60 * 15);
    expectAtRest();
}

// 1.5 is cut to 1 and -0.5 raised to 0, while 0.3 is in range and stays as given.
TEST(ShakeProperties, TheConstructorKeepsSpeedAsMaxAndClampsThePercentages) {
    const CameraShake::Properties p(10, 2, 7, 1, 1.5f, -0.5f, 0.3f);
    EXPECT_EQ(p.maxSpeed, 7.0f);
    EXPECT_EQ(p.minSpeed, 0.0f);
    EXPECT_EQ(p.noisePercent, 1.0f);
    EXPECT_EQ(p.dampingPercent, 0.0f);
    EXPECT_EQ(p.rotationPercent, 0.3f);
}

class SpinTest : public PropsFixture {};

TEST_F(SpinTest, TurnsOnceAboutZInAboutThreePointThreeSecondsAtAnyFrameRate) {
    for (float fps : {30.0f, 144.0f}) {
        auto& o = engine().createObject("Coin" + std::to_string(static_cast<int>(fps)));
        o.addComponent<Rotation2d>();
        engine().stepFrames(1, 1.0f / fps);
        const engine::Quat startRot = o.transform().localRotation();
        // A turn at 110 degrees per second takes 360 / 110, about 3.27 seconds: 98 frames at 30
        // per second and 471 at 144. Rounding to whole frames leaves an error of under one degree,
        // which the tolerance below absorbs.
        const int n = static_cast<int>(std::lround(360.0f / 110.0f * fps));
        engine().stepFrames(n, 1.0f / fps);
        const engine::Quat q = o.transform().localRotation();
        // The dot product of two unit quaternions is 1 or -1 when they are the same rotation; a
        // full turn flips the sign, hence fabs.
        const float dot = startRot.x * q.x + startRot.y * q.y + startRot.z * q.z + startRot.w * q.w;
        EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-3f) << fps << " fps";
        // An object that never turned would pass the full-turn check too. Half a turn about z
        // brings the z component close to 1, which proves that it moves and about which axis.
        engine().stepFrames(n / 2, 1.0f / fps);
        EXPECT_NEAR(std::fabs(o.transform().localRotation().z), 1.0f, 0.05f) << "half a turn more, " << fps << " fps";
        engine().destroy(o);
    }
}

class SoundEffectTest : public PropsFixture {};

// No frame runs between hiding the beam and the check, so the hum has to stop as part of the
// hiding. Showing it again starts a second loop, which makes two loops and one stop in the trace.
TEST_F(SoundEffectTest, TheLaserHumPlaysExactlyWhileTheBeamIsShown) {
    auto& beam = engine().createObject("Beam");
    beam.addComponent<RayoSound>();
    frames(1);
    EXPECT_TRUE(sounds->CheckAudioClipPlaying(sounds->acLaser));
    beam.setActive(false);
    EXPECT_FALSE(sounds->FindIsAudioSource(sounds->acLaser));
    beam.setActive(true);
    EXPECT_EQ(traced("loop acLaser"), 2);
    EXPECT_EQ(traced("stop acLaser"), 1);
}

// Adding the component to a visible object already plays a step, and three rounds of hiding and
// showing add three more, hence 4. Only the start of each trace entry is compared, as any of the
// clips may be chosen.
TEST_F(SoundEffectTest, AFootstepPlaysOneOfTheClipsEachTimeItIsShown) {
    auto& step = engine().createObject("Step");
    step.addComponent<AudioStep>();
    for (int i = 0; i < 3; ++i) {
        step.setActive(false);
        step.setActive(true);
    }
    int steps = 0;
    for (const auto& t : engine().audio().traced()) steps += t.rfind("one-shot acFootSeps[", 0) == 0;
    EXPECT_EQ(steps, 4);
}

}  // namespace
