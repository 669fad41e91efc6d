#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/controls/SplineCurve.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/internal/BodyRest.h"

// The floor under BM_MazeFrame: the maze's bodies in Box2D alone, made and stepped the way
// the physics world makes and steps them (one Box2D body per static collider, kinematic
// bodies as dynamic ones whose contacts are switched off, the resting scheme, the same
// filters), and one 60 Hz frame of 50 Hz steps. Nothing of the engine runs: no behaviours,
// no transforms, no synchronisation; the ghosts' places along their paths are worked out
// before timing.
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 1.0f / 50.0f;
constexpr int kFramesPerLap = 1200;  // a ghost's 20 s loop
// The filter the engine gives the player's tag and every other.
constexpr std::uint16_t kOthers = 1;
constexpr std::uint16_t kPlayer = 2;

struct Pose {
    b2Vec2 position;
    float angle;
};

// Collects contact starts and keeps kinematic contacts from pushing, as the engine does.
class Listener : public b2ContactListener {
public:
    std::vector<std::pair<b2Fixture*, b2Fixture*>> events;

    void BeginContact(b2Contact* contact) override {
        events.emplace_back(contact->GetFixtureA(), contact->GetFixtureB());
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (kinematic(contact->GetFixtureA()->GetBody()) || kinematic(contact->GetFixtureB()->GetBody()))
            contact->SetEnabled(false);
    }

private:
    static bool kinematic(const b2Body* b) { return const_cast<b2Body*>(b)->GetUserData().pointer != 0; }
};

class Floor {
public:
    explicit Floor(int ghosts) {
        world_.SetContactListener(&listener_);
        world_.SetAllowSleeping(false);
        const nlohmann::json maze = engine::ContentLibrary::readJsonFile(fs::path(GM_SOURCE_DIR) / "bench" / "content" /
                                                                         "templates" / "PerfMaze.json");
        for (const auto& child : maze["children"]) place(child);
        lap_ = lapOfGhost();
        for (int g = 0; g < ghosts; ++g) addGhost(g);
    }

    // One frame: the steps that fall in it, each with the ghosts placed and the player steered.
    void frame() {
        accumulator_ += kFrame;
        while (accumulator_ + 1e-6f >= kStep) {
            accumulator_ -= kStep;
            step();
        }
        ++frame_;
    }

private:
    struct Ghost {
        b2Body* body;
        b2Vec2 corner;
    };

    void place(const nlohmann::json& child) {
        const auto& p = child["position"];
        const b2Vec2 at{p[0].get<float>(), p[2].get<float>()};
        const std::string kind = child.value("template", "");
        if (kind == "Player") {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = at;
            def.fixedRotation = true;
            def.angularDamping = 0.05f;
            player_ = world_.CreateBody(&def);
            circle(*player_, 0.3f, false, {kPlayer, 0xFFFF});
            weighOne(*player_);
            return;
        }
        const auto& s = child["scale"];
        const bool laser = kind == "Laser";
        b2BodyDef def;
        def.position = at;
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.5f * s[0].get<float>(), (laser ? 0.1f : 0.5f) * s[2].get<float>(), {0.0f, 0.0f}, 0.0f);
        fixture(*body, box, laser, {kOthers, 0xFFFF});
    }

    static b2Filter filter(std::uint16_t category, std::uint16_t mask) {
        b2Filter f;
        f.categoryBits = category;
        f.maskBits = mask;
        return f;
    }
    static void fixture(b2Body& body, const b2Shape& shape, bool sensor, std::pair<std::uint16_t, std::uint16_t> bits) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1.0f;
        def.isSensor = sensor;
        def.filter = filter(bits.first, bits.second);
        body.CreateFixture(&def);
    }
    static void circle(b2Body& body, float radius, bool sensor, std::pair<std::uint16_t, std::uint16_t> bits) {
        b2CircleShape c;
        c.m_radius = radius;
        fixture(body, c, sensor, bits);
    }

    // The authored mass of 1, spread as the shapes' areas spread it.
    static void weighOne(b2Body& body) {
        b2MassData mass;
        body.GetMassData(&mass);
        mass.I /= mass.mass;
        mass.mass = 1.0f;
        body.SetMassData(&mass);
    }

    // The loop of bench/MazeBench.cpp, from its corner, a frame at a time.
    static std::vector<Pose> lapOfGhost() {
        const controls::SplineCurve curve({{0, 0, 0}, {2.4f, 0, 0}, {2.4f, 0, -2.4f}, {0, 0, -2.4f}}, true, true);
        std::vector<Pose> lap;
        for (int f = 0; f < kFramesPerLap; ++f) {
            const controls::SplineCurve::Sample s = curve.sampleAt(static_cast<float>(f) / kFramesPerLap);
            lap.push_back({{s.point.x, s.point.z}, std::atan2(-s.direction.x, s.direction.z)});
        }
        return lap;
    }

    void addGhost(int g) {
        const int column = g % 5;
        const int row = g / 5;
        const b2Vec2 corner{2.0f + 3.6f * static_cast<float>(column), -(2.0f + 3.6f * static_cast<float>(row))};
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = corner + lap_[0].position;
        def.angle = lap_[0].angle;
        def.linearDamping = 0.0f;
        def.angularDamping = 0.0f;
        def.userData.pointer = 1;  // kinematic
        b2Body* body = world_.CreateBody(&def);
        circle(*body, 0.35f, false, {kOthers, 0xFFFF});
        circle(*body, 1.0f, true, {kOthers, kPlayer});
        weighOne(*body);
        ghosts_.push_back({body, corner});
    }

    void step() {
        const Pose& pose = lap_[frame_ % kFramesPerLap];
        for (const Ghost& g : ghosts_)
            engine::BodyRest::place(*g.body, world_.GetContactManager().m_broadPhase, g.corner + pose.position,
                                    pose.angle);
        time_ += kStep;
        player_->SetLinearVelocity(1.6f * b2Vec2{std::cos(0.7f * time_), -std::sin(1.3f * time_)});
        world_.Step(kStep, 8, 3);
        for (const Ghost& g : ghosts_) engine::BodyRest::settle(*g.body);
        benchmark::DoNotOptimize(player_->GetPosition());
        listener_.events.clear();
    }

    b2World world_{b2Vec2(0.0f, 0.0f)};
    Listener listener_;
    b2Body* player_ = nullptr;
    std::vector<Ghost> ghosts_;
    std::vector<Pose> lap_;
    float accumulator_ = 0.0f;
    float time_ = 0.0f;
    int frame_ = 0;
};

// Past the first contacts, as the maze's frame is measured past the level's start.
void BM_FloorFrame(benchmark::State& state) {
    Floor floor(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) floor.frame();
    for (auto _ : state) floor.frame();
}
BENCHMARK(BM_FloorFrame)->Arg(0)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
