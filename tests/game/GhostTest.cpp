#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/CopController.h"
#include "game/GhostInteraction.h"
#include "game/GhostLook.h"
#include "game/Hideable.h"
#include "game/PlayerController.h"
#include "game/RadarInteractionController.h"
#include "platform/controls/FieldOfView.h"
#include "platform/controls/SplineFollower.h"
#include "platform/controls/SplinePath.h"
#include "platform/engine/physics/Body.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CircleCollider.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;

// A ghost at the origin: a kinematic root with its CopController, a body tagged "Cop"
// and a radar of radius 3. The player stands far away until a test walks it in.
class GhostTest : public EngineFixture {
protected:
    GhostTest() {
        player = &engine().createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({20, 0.1f, 0});
        player->addComponent<engine::Body>();
        player->addComponent<engine::CircleCollider>().setRadius(0.4f);
        pc = &player->addComponent<PlayerController>();

        ghost = &engine().createObject("Ghost");
        ghost->addComponent<engine::Body>().setBodyType(engine::BodyType::Kinematic);
        cop = &ghost->addComponent<CopController>();
        auto& ghostBody = engine().createObject("Body", ghost);
        ghostBody.setTag("Cop");
        ghostBody.addComponent<engine::CircleCollider>().setRadius(0.5f);
        ghostBody.addComponent<GhostInteraction>().copController = cop;
        auto& radarObject = engine().createObject("Radar", ghost);
        auto& radarShape = radarObject.addComponent<engine::CircleCollider>();
        radarShape.setRadius(3.0f);
        radarShape.setTrigger(true);
        radar = &radarObject.addComponent<RadarInteractionController>();
        auto& particle = engine().createObject("Particle", ghost);
        particle.setActive(false);
        cop->radar = &radarObject;
        cop->lasserParticle = &particle;
    }

    // A path far from everything, so that the patrol itself never meets the player.
    controls::SplineFollower& patrol() {
        auto& pathObject = engine().createObject("Path");
        auto& path = pathObject.addComponent<controls::SplinePath>();
        path.setPoints({{-40, 0, -40}, {-40, 0, -30}});
        auto& follower = ghost->addComponent<controls::SplineFollower>();
        follower.path = &path;
        follower.traversalTime = 20.0f;
        return follower;
    }
    void playerAt(Vec3 at) {
        player->transform().setPosition(at);
        frames(2);
    }
    void enterRadar() { playerAt(ghostPosition() + Vec3{2, 0, 0}); }
    void leaveRadar() { playerAt(ghostPosition() + Vec3{10, 0, 0}); }
    Vec3 ghostPosition() { return ghost->transform().position(); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

    engine::GameObject* player = nullptr;
    PlayerController* pc = nullptr;
    engine::GameObject* ghost = nullptr;
    CopController* cop = nullptr;
    RadarInteractionController* radar = nullptr;
};

TEST_F(GhostTest, RadarNoticesAnEntryForHalfASecond) {
    frames(1);
    enterRadar();
    EXPECT_TRUE(radar->isPlayerDetected);
    seconds(0.4f);
    EXPECT_TRUE(radar->isPlayerDetected) << "staying inside is one notice";
    seconds(0.15f);
    EXPECT_FALSE(radar->isPlayerDetected);
    seconds(1.0f);
    EXPECT_FALSE(radar->isPlayerDetected) << "staying inside is not noticed again";
}

// Entering twice within the notice makes one rush; entering again later, another.
TEST_F(GhostTest, PatrollingGhostRushesThenSettles) {
    auto& follower = patrol();
    frames(1);
    enterRadar();
    EXPECT_FLOAT_EQ(follower.traversalTime, 3.0f);
    leaveRadar();
    enterRadar();  // within the first notice: ignored
    seconds(0.45f);
    EXPECT_FLOAT_EQ(follower.traversalTime, 20.0f);
    EXPECT_FALSE(pc->LevelFailed);

    leaveRadar();
    seconds(0.2f);
    enterRadar();
    EXPECT_FLOAT_EQ(follower.traversalTime, 3.0f);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(follower.traversalTime, 20.0f);
}

TEST_F(GhostTest, StandingGhostKillsThroughItsRadar) {
    for (bool withPathlessFollower : {false, true}) {
        SCOPED_TRACE(withPathlessFollower ? "follower without a path" : "no follower");
        if (withPathlessFollower) ghost->addComponent<controls::SplineFollower>();
        pc->LevelFailed = false;
        frames(1);
        enterRadar();
        EXPECT_TRUE(pc->LevelFailed);
        leaveRadar();
        seconds(1.0f);
    }
}

TEST_F(GhostTest, PausedGhostFreezesAndIgnoresItsRadar) {
    auto& follower = patrol();
    frames(1);
    cop->PauseCop();
    EXPECT_FALSE(follower.isRunning());
    enterRadar();
    EXPECT_FLOAT_EQ(follower.traversalTime, 20.0f);
    seconds(0.6f);
    cop->ResumeCop();
    EXPECT_TRUE(follower.isRunning());
    frames(2);
    EXPECT_FLOAT_EQ(follower.traversalTime, 20.0f) << "a notice that dropped during the pause is lost";
}

// A notice held over a pause is acted on at the resume; its rush still ends half a second
// later, even when a newer notice has started a rush of its own in the meantime.
TEST_F(GhostTest, EveryRushSettlesHalfASecondAfterItsOwnNotice) {
    auto& follower = patrol();
    frames(1);
    cop->PauseCop();
    enterRadar();  // the radar's notice starts now and lasts 0.5 s
    seconds(0.3f);
    cop->ResumeCop();
    frames(1);  // first rush, from about 0.33 s
    EXPECT_FLOAT_EQ(follower.traversalTime, 3.0f);
    leaveRadar();
    seconds(0.2f);  // the notice has dropped
    enterRadar();   // second rush, from about 0.58 s
    EXPECT_FLOAT_EQ(follower.traversalTime, 3.0f);
    seconds(0.3f);  // about 0.88 s: the first rush is over
    EXPECT_FLOAT_EQ(follower.traversalTime, 20.0f);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(follower.traversalTime, 20.0f);
}

TEST_F(GhostTest, PausedStandingGhostDoesNotKill) {
    frames(1);
    cop->PauseCop();
    enterRadar();
    EXPECT_FALSE(pc->LevelFailed);
    cop->ResumeCop();  // still inside the notice: acted on now
    frames(1);
    EXPECT_TRUE(pc->LevelFailed);
}

TEST_F(GhostTest, LaserDestroysTheGhostHalfASecondLater) {
    frames(1);
    auto& laser = engine().createObject("Beam");
    laser.setTag("Laser");
    laser.transform().setPosition(ghostPosition());
    laser.addComponent<engine::BoxCollider>().setTrigger(true);
    frames(2);
    EXPECT_TRUE(cop->lasserParticle->activeSelf());
    EXPECT_FALSE(cop->radar->activeSelf());

    enterRadar();  // a hidden radar notices nothing
    EXPECT_FALSE(pc->LevelFailed);

    engine::Ref<engine::GameObject> gone(ghost);
    seconds(0.3f);
    EXPECT_TRUE(gone);
    seconds(0.25f);
    EXPECT_FALSE(gone);
}

TEST_F(GhostTest, TouchingTheGhostKillsThePlayer) {
    frames(1);
    playerAt(ghostPosition() + Vec3{0.5f, 0, 0});
    EXPECT_TRUE(pc->LevelFailed);
}

// Drawn only while the view sees it; beyond the view's reach it keeps its last state.
TEST_F(GhostTest, HideableIsDrawnWhileInView) {
    auto& viewer = engine().createObject("Viewer");
    viewer.transform().setPosition({0, 0, -30});
    auto& view = viewer.addComponent<controls::FieldOfView>();
    view.viewRadius = 5.0f;
    view.viewAngle = 90.0f;
    auto& thing = engine().createObject("Thing");
    auto& renderer = thing.addComponent<engine::ShapeRenderer>();
    thing.addComponent<Hideable>();

    struct Step {
        Vec3 at;
        bool drawn;
    };
    for (Step s : {Step{{0, 0, -27}, true}, Step{{0, 0, -33}, false}, Step{{0, 0, -28}, true}, Step{{0, 0, 0}, true}}) {
        thing.transform().setPosition(s.at);
        seconds(0.3f);
        EXPECT_EQ(renderer.isEnabled(), s.drawn) << "at z " << s.at.z;
    }
}

// While ghost contacts are harmless the ghost looks it, pale with no radar ring; its own
// colours come back when the help's flag drops.
TEST_F(GhostTest, LooksHarmlessExactlyWhileContactsAre) {
    auto& bodyShape = engine().find("Ghost/Body")->addComponent<engine::ShapeRenderer>();
    bodyShape.color = {0.9f, 0.7f, 0.9f, 1.0f};
    auto& radarShape = engine().find("Ghost/Radar")->addComponent<engine::ShapeRenderer>();
    radarShape.color = {0.8f, 0.5f, 0.8f, 0.3f};
    auto& look = ghost->addComponent<GhostLook>();
    look.body = engine().find("Ghost/Body");
    look.radar = engine().find("Ghost/Radar");
    frames(2);
    EXPECT_EQ(bodyShape.color, (engine::Color{0.9f, 0.7f, 0.9f, 1.0f}));
    engine().prefs().setInt(PrefKeys::kHideGhostIsActivated, 1);
    frames(1);
    EXPECT_EQ(bodyShape.color, look.harmlessColor);
    EXPECT_EQ(radarShape.color.a, 0.0f);
    engine().prefs().setInt(PrefKeys::kHideGhostIsActivated, 0);
    frames(1);
    EXPECT_EQ(bodyShape.color, (engine::Color{0.9f, 0.7f, 0.9f, 1.0f}));
    EXPECT_EQ(radarShape.color, (engine::Color{0.8f, 0.5f, 0.8f, 0.3f}));

    // A ghost that comes while the flag is up looks harmless from its first frame.
    engine().prefs().setInt(PrefKeys::kHideGhostIsActivated, 1);
    frames(1);
    auto& late = engine().createObject("Late");
    auto& lateShape = engine().createObject("Body", &late).addComponent<engine::ShapeRenderer>();
    late.addComponent<GhostLook>().body = &lateShape.gameObject();
    frames(1);
    EXPECT_EQ(lateShape.color, look.harmlessColor);
}

}  // namespace
