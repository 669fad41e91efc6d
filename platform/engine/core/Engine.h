#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Clock.h"
#include "FrameTime.h"
#include "GameObject.h"
#include "Log.h"
#include "Random.h"
#include "Result.h"
#include "Service.h"
#include "platform/engine/math/Quat.h"
#include "platform/engine/math/Vec3.h"

namespace engine {

class AudioSystem;
class BuildSettings;
class ContentLibrary;
class Device;
class Input;
class MainThreadQueue;
class PhysicsWorld;
class PreferenceStore;
class Resources;
class RoutineScheduler;
class Template;
class TypeRegistry;
class UiSystem;

// The engine: it owns the objects of the running scene and the services behaviours use.
//
// Lifecycle, per scene load:
//   1. every object of the scene is built and its fields are set;
//   2. for every shown object, parents first: each component's created(), then enabled();
//      an object that is hidden gets these the first time it is shown;
//   3. the scene-loaded handlers run;
//   4. before the first frame, every component's started().
// An object placed during play (a template copy) gets created() and enabled() inside
// the call that placed it, and started() before its first frame.
//
// Per frame (step()):
//   0. the clocks move on (game time by the time scale); the platform services' pumps
//      (completed HTTP requests call back here);
//   1. pending started() calls;
//   2. zero or more fixed 0.02 s physics steps (at most 8), each: every physicsStep(), the
//      simulation, then that step's triggerEntered() and contactBegan() hooks;
//   3. pending started() calls of objects placed during the physics steps;
//   4. the UI: a press and a release on the same button click it (its handlers run here);
//   5. the work other threads handed over (mainThread()), in the order it was posted;
//   6. frame() of every live component that overrides it;
//   7. the timed steps (routines) that are due;
//   8. deferred destruction: destroyed components, then destroyed objects (disabled(),
//      then destroyed(), children first);
//   9. the input's end of frame: this frame's presses and releases are forgotten;
//  10. a pending scene change.
// A time scale of 0 stops game time and the physics steps. A hook that throws is
// logged as an error and the engine goes on with the next one.
class Engine {
public:
    struct Options {
        std::filesystem::path contentDir;
        std::uint64_t seed = 0;
        bool seeded = false;
    };

    explicit Engine(Options options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Log& log() { return log_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    const FrameTime& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }
    PreferenceStore& prefs() { return *prefs_; }
    Input& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }
    Resources& resources() { return *resources_; }
    Device& device() { return *device_; }
    PhysicsWorld& physics() { return *physics_; }
    TypeRegistry& types() { return *types_; }
    // Build settings of the app (hosts, identifiers, links): empty unless the app fills them.
    BuildSettings& settings() { return *settings_; }
    const BuildSettings& settings() const { return *settings_; }
    UiSystem& ui() { return *ui_; }
    const UiSystem& ui() const { return *ui_; }
    ContentLibrary& content() { return *content_; }
    RoutineScheduler& routines() { return *routines_; }
    // Where other threads hand work over to the main thread; shared so that a poster
    // may outlive the engine (its late posts are then dropped).
    MainThreadQueue& mainThread() { return *mainThread_; }
    std::shared_ptr<MainThreadQueue> sharedMainThread() const { return mainThread_; }

    // The service of type T (constructed from the engine on first use), kept for the
    // engine's life and pumped once per frame.
    template <class T>
    T& service() {
        for (const auto& s : services_)
            if (auto* found = dynamic_cast<T*>(s.get())) return *found;
        services_.push_back(std::make_unique<T>(*this));
        return static_cast<T&>(*services_.back());
    }

    // Objects -------------------------------------------------------------
    // A new empty object, shown, at the root or under `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A copy of a template at a world position and rotation (the template's own when omitted).
    GameObject& instantiate(const Template& templ, GameObject* parent = nullptr);
    GameObject& instantiate(const Template& templ, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    // Takes effect at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    void keepAcrossScenes(GameObject& object);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // "A/B/C" from a root of the scene (kept objects included); hidden objects too.
    GameObject* find(std::string_view path) const;
    GameObject* findWithTag(std::string_view tag) const;
    Component* findComponentByTypeName(std::string_view typeName) const;
    template <class T>
    T* findObjectOfType() const {
        T* found = nullptr;
        visitShown([&](GameObject& o) {
            if (found == nullptr) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        visitShown([&](GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Visits every shown object, parents first, until the visitor returns false.
    void visitShown(const std::function<bool(GameObject&)>& visitor) const;

    // Scenes ----------------------------------------------------------------
    // Replaces the current scene at the end of the frame.
    void loadScene(std::string name);
    // Replaces it now (boot, tests). Fails, keeping the current scene, when the scene
    // cannot be read; the reason is also logged.
    Result<void> loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    using SceneLoadedHandler = std::function<void(const std::string& sceneName)>;
    // Runs after every later scene load, for as long as `owner` exists.
    void onSceneLoaded(Component& owner, SceneLoadedHandler handler);

    // Frames ----------------------------------------------------------------
    void step(float seconds);
    void stepFrames(int frames, float frameSeconds);

    // Whether the object belongs to the running scene (its root was adopted).
    bool isAdopted(const GameObject& object) const;

    // Where the engine's own errors (a hook that threw) are reported.
    void reportError(std::string_view what);

private:
    friend class Lifecycle;

    void runPendingStarts();
    void runPhysics();
    void runFrames();
    void pruneLists();
    void runDestruction();
    void applySceneChange();
    void adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    void destroyNow(GameObject& object);
    void clearScene();

    Options options_;
    Log log_;
    Clock clock_;
    Random random_;
    FrameTime time_;
    double physicsAccumulator_ = 0.0;
    std::unique_ptr<TypeRegistry> types_;
    std::unique_ptr<BuildSettings> settings_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<ContentLibrary> content_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::shared_ptr<MainThreadQueue> mainThread_;
    std::vector<std::unique_ptr<Service>> services_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<GameObject>> kept_;
    std::vector<Ref<Component>> pendingStarts_;
    // The components that take frames and those that take physics steps, in the order they
    // were turned on; pruned only after one of them left the running states.
    std::vector<Ref<Component>> framing_;
    std::vector<Ref<Component>> stepping_;
    bool listsPruned_ = true;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct SceneLoadedEntry {
        Ref<Component> owner;
        SceneLoadedHandler handler;
    };
    std::vector<SceneLoadedEntry> sceneLoaded_;
    std::string sceneName_;
    std::string pendingScene_;
    bool scenePending_ = false;
};

}  // namespace engine
