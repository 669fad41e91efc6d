/*
 * Owns the services and the object tree, and drives them one frame at a time through step().
 * Objects are built detached, then adopted into the tree, which marks them live and shows them.
 * Destruction and scene changes asked for during a frame are queued and carried out near its end,
 * so pointers held by running code stay valid until then. The lists of starting, ticking and
 * doomed things hold Refs, which read as null once their target is gone.
 */
#include "Engine.h"

#include <algorithm>

#include "MainThreadQueue.h"
#include "RoutineScheduler.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/HookGuard.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/ContentError.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/data/EngineTypes.h"
#include "platform/engine/data/ObjectBuilder.h"
#include "platform/engine/data/Resources.h"
#include "platform/engine/data/Template.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/internal/Lifecycle.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr int kMaxPhysicsStepsPerFrame = 8;

// "Board/Cell/3" returns "Board" and leaves "Cell/3" in rest; without a slash the whole path is
// returned and rest is empty.
std::string_view firstSegment(std::string_view path, std::string_view& rest) {
    const auto slash = path.find('/');
    rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return path.substr(0, slash);
}

GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
    std::string_view rest;
    const std::string_view head = firstSegment(path, rest);
    // The first root with a matching name decides: if the rest of the path is not found below it,
    // later roots of the same name are not tried. Roots waiting for destruction are passed over.
    for (const auto& r : roots)
        if (r->name() == head && !r->isDestroyPending()) return rest.empty() ? r.get() : r->findChild(rest);
    return nullptr;
}

// Paths while a scene is read: its own new roots first, then the kept objects.
class StagedContext : public LoadContext {
public:
    StagedContext(Engine& engine, const std::vector<std::unique_ptr<GameObject>>& staged)
        : engine_(engine), staged_(staged) {}
    GameObject* object(std::string_view path) const override {
        // New objects win, so a path in the scene being read does not land on an object of the
        // same name in the running one.
        if (GameObject* o = findIn(staged_, path)) return o;
        return engine_.find(path);
    }
    Engine& engine() const override { return engine_; }

private:
    Engine& engine_;
    const std::vector<std::unique_ptr<GameObject>>& staged_;
};

}  // namespace

Engine::Engine(Options options)
    : options_(std::move(options)),
      random_(options_.seeded ? options_.seed : std::random_device{}()),
      types_(std::make_unique<TypeRegistry>()),
      settings_(std::make_unique<BuildSettings>()),
      prefs_(std::make_unique<PreferenceStore>(log_)),
      input_(std::make_unique<Input>()),
      audio_(std::make_unique<AudioSystem>()),
      resources_(std::make_unique<Resources>(log_, options_.contentDir)),
      device_(std::make_unique<Device>()),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      content_(std::make_unique<ContentLibrary>(options_.contentDir)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      mainThread_(std::make_shared<MainThreadQueue>()) {
    registerEngineTypes(*types_);
}

Engine::~Engine() {
    // The queue is shared and may outlive the engine, so it is closed before any object is torn
    // down.
    mainThread_->close();
    // Hooks run on shutdown too, so that behaviours can let go of what they hold.
    for (auto& root : roots_) destroyNow(*root);
    roots_.clear();
}

void Engine::reportError(std::string_view what) { log_.error(what); }

// Objects --------------------------------------------------------------------

bool Engine::isAdopted(const GameObject& object) const {
    const GameObject* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    return root->live_;
}

// Takes ownership of a detached object and puts it under the parent, or among the roots when
// parent is null. The whole subtree takes on the parent's live state: below a parent that is
// itself still detached it stays dormant, and no hooks are run for it here.
void Engine::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& o = *object;
    o.parent_ = parent;
    o.transform().parentChanged();
    if (parent != nullptr)
        parent->children_.push_back(std::move(object));
    else
        roots_.push_back(std::move(object));
    auto mark = [](GameObject& g, bool live, auto& self) -> void {
        g.live_ = live;
        for (const auto& c : g.children_) self(*c, live, self);
    };
    mark(o, parent == nullptr || isAdopted(*parent), mark);
    // Last, so that hooks find the object already in its place in the tree.
    if (o.live_ && o.activeInHierarchy()) Lifecycle::shown(o);
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    adopt(std::move(object), parent);
    return ref;
}

GameObject& Engine::instantiate(const Template& templ, GameObject* parent) {
    return instantiate(templ, templ.position(), templ.rotation(), parent);
}

GameObject& Engine::instantiate(const Template& templ, Vec3 position, Quat rotation, GameObject* parent) {
    ObjectBuilder builder(*this, templ.file());
    std::unique_ptr<GameObject> root;
    // Fields are applied while the object is still detached, so they are in place before it is
    // shown. If building throws, root frees what was made and the tree is untouched.
    try {
        root = builder.build(templ.root());
        builder.applyFields(TemplateContext(*this, *root));
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(templ.file() + ": " + e.what());
    }
    // The parent is set ahead of adopt() because position and rotation are world values, and the
    // setters need the parent to turn them into local ones.
    root->parent_ = parent;
    root->transform().parentChanged();
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    GameObject& ref = *root;
    adopt(std::move(root), parent);
    return ref;
}

void Engine::destroy(GameObject& object) {
    // A second request is ignored, so an object is queued at most once.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Engine::destroy(Component& component) {
    if (Lifecycle::queueDestroy(component)) componentDestroyQueue_.emplace_back(&component);
}

void Engine::keepAcrossScenes(GameObject& object) {
    // Scenes are cleared by whole roots, so keeping a child means keeping the root above it and
    // everything in that tree.
    GameObject* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    if (std::none_of(kept_.begin(), kept_.end(), [&](const Ref<GameObject>& k) { return k.get() == root; }))
        kept_.emplace_back(root);
}

GameObject* Engine::find(std::string_view path) const { return findIn(roots_, path); }

// Walks parents before their children and skips the whole subtree of an object that is hidden or
// waiting for destruction. The visitor returns false to end the entire walk, not just one branch.
// The loops go by index, so the visitor may add objects at the end of a list.
void Engine::visitShown(const std::function<bool(GameObject&)>& visitor) const {
    bool going = true;
    auto visit = [&](GameObject& o, auto& self) -> void {
        if (!going || !o.activeSelf() || o.isDestroyPending()) return;
        if (!visitor(o)) {
            going = false;
            return;
        }
        for (std::size_t i = 0; i < o.children().size(); ++i) self(*o.children()[i], self);
    };
    for (std::size_t i = 0; i < roots_.size() && going; ++i) visit(*roots_[i], visit);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    visitShown([&](GameObject& o) {
        if (o.tag() == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

Component* Engine::findComponentByTypeName(std::string_view typeName) const {
    Component* found = nullptr;
    visitShown([&](GameObject& o) {
        // Overwritten at each object, which is fine because the walk ends at the first match.
        found = o.componentByTypeName(typeName);
        return found == nullptr;
    });
    return found;
}

// Runs the destroy hooks for children first, then for the object's own components, but frees
// nothing. The caller removes the object from its list afterwards, so hooks can still reach the
// rest of the tree. The pending flag makes destroy() calls on it from those hooks do nothing.
void Engine::destroyNow(GameObject& object) {
    object.destroyPending_ = true;
    for (std::size_t i = 0; i < object.children_.size(); ++i) destroyNow(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) Lifecycle::destroy(*object.components_[i]);
}

void Engine::runDestruction() {
    // Hooks run here may destroy further objects; bounded so that a chain cannot spin forever.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        // The queue is emptied before any hook runs, so requests made by hooks go to the next
        // round. What is left after 16 rounds waits for the next frame.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            // Already freed, for example together with its object or a parent.
            if (c == nullptr) continue;
            Lifecycle::destroy(*c);
            auto& list = c->gameObject().components_;
            std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (o == nullptr) continue;
            destroyNow(*o);
            auto& siblings = o->parent_ != nullptr ? o->parent_->children_ : roots_;
            std::erase_if(siblings, [&](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        }
    }
}

// Scenes ---------------------------------------------------------------------

void Engine::loadScene(std::string name) {
    // Only the name is noted; the change comes at the end of step(). With several calls in one
    // frame the last name wins.
    pendingScene_ = std::move(name);
    scenePending_ = true;
}

void Engine::clearScene() {
    auto kept = [&](const GameObject* o) {
        return std::any_of(kept_.begin(), kept_.end(), [&](const Ref<GameObject>& k) { return k.get() == o; });
    };
    // All hooks run before the first root is freed, so objects of the old scene can still reach
    // each other while shutting down.
    for (auto& root : roots_)
        if (!kept(root.get())) destroyNow(*root);
    std::erase_if(roots_, [&](const std::unique_ptr<GameObject>& r) { return !kept(r.get()); });
    std::erase_if(kept_, [](const Ref<GameObject>& k) { return !k; });
}

Result<void> Engine::loadSceneNow(const std::string& name) {
    std::vector<std::unique_ptr<GameObject>> staged;
    auto failed = [&](const char* why) {
        std::string reason = "cannot load scene \"" + name + "\": " + why;
        log_.error(reason);
        return fail(std::move(reason));
    };
    // Everything that can fail on bad content happens here, before clearScene(), so a scene that
    // cannot be read leaves the current one running.
    try {
        const nlohmann::json& scene = content_->scene(name);
        ObjectBuilder builder(*this, content_->sceneFile(name));
        for (const auto& object : scene["objects"]) staged.push_back(builder.build(object));
        builder.applyFields(StagedContext(*this, staged));
    } catch (const ContentError& e) {
        return failed(e.what());
    } catch (const nlohmann::json::exception& e) {
        return failed(e.what());
    }
    clearScene();
    sceneName_ = name;
    std::vector<GameObject*> added;
    for (auto& object : staged) {
        added.push_back(object.get());
        roots_.push_back(std::move(object));
        // All new roots are in the tree and live before the first is shown, so a hook in one can
        // find any other.
        auto mark = [](GameObject& g, auto& self) -> void {
            g.live_ = true;
            for (const auto& c : g.children_) self(*c, self);
        };
        mark(*roots_.back(), mark);
    }
    for (GameObject* o : added)
        if (o->activeSelf() && !o->isDestroyPending()) Lifecycle::shown(*o);
    // A copy, because a handler may register another and so move the list. The new one is first
    // called at the next load.
    auto handlers = sceneLoaded_;
    for (auto& h : handlers)
        if (h.owner)
            guardHook(
                *this, [&] { return "a scene-loaded handler of \"" + h.owner->gameObject().path() + "\""; },
                [&] { h.handler(name); });
    std::erase_if(sceneLoaded_, [](const SceneLoadedEntry& e) { return !e.owner; });
    return {};
}

void Engine::onSceneLoaded(Component& owner, SceneLoadedHandler handler) {
    sceneLoaded_.push_back({Ref<Component>(&owner), std::move(handler)});
}

void Engine::applySceneChange() {
    if (!scenePending_) return;
    // Cleared before loading, so a request made during the load stays pending for the next frame.
    scenePending_ = false;
    // A scene that cannot be read was logged and the current one stays.
    (void)loadSceneNow(pendingScene_);
}

// Frames ---------------------------------------------------------------------

void Engine::runPendingStarts() {
    // Starts may place objects whose own starts join the queue; they run in this pass too.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i)
        if (Component* c = pendingStarts_[i].get()) Lifecycle::start(*c);
    pendingStarts_.clear();
}

// Spends the frame's scaled time in fixed steps and carries the remainder over to the next frame.
// The small tolerance keeps rounding from delaying a step that is due.
void Engine::runPhysics() {
    physicsAccumulator_ += time_.deltaTime;
    for (int steps = 0; physicsAccumulator_ + 1e-6 >= FrameTime::kFixedStep && steps < kMaxPhysicsStepsPerFrame;
         ++steps) {
        physicsAccumulator_ -= FrameTime::kFixedStep;
        time_.inPhysicsStep = true;
        // The count is taken once per step, so a component added during the step waits for the
        // next one.
        const std::size_t n = stepping_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = stepping_[i].get();
            if (c != nullptr && Lifecycle::isOn(*c)) Lifecycle::physicsStep(*c);
        }
        physics_->step(FrameTime::kFixedStep);
        physics_->dispatch();
        time_.inPhysicsStep = false;
    }
    // A long stall does not turn into a burst of catch-up steps later.
    if (physicsAccumulator_ > FrameTime::kFixedStep) physicsAccumulator_ = 0.0;
}

void Engine::runFrames() {
    const std::size_t n = framing_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = framing_[i].get();
        if (c != nullptr && Lifecycle::isOn(*c)) Lifecycle::frame(*c);
    }
    // Lists are pruned only after the loop, since erasing inside it would shift entries and skip
    // some.
    pruneLists();
}

void Engine::pruneLists() {
    if (listsPruned_) return;
    listsPruned_ = true;
    auto gone = [](const Ref<Component>& r) {
        Component* c = r.get();
        return c == nullptr || !Lifecycle::keepListed(*c);
    };
    std::erase_if(framing_, gone);
    std::erase_if(stepping_, gone);
}

void Engine::step(float seconds) {
    if (seconds < 0.0f) seconds = 0.0f;
    time_.unscaledDeltaTime = seconds;
    time_.deltaTime = seconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += seconds;
    ++time_.frameCount;

    // By index: a pump may make another service.
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->pump();
    runPendingStarts();
    runPhysics();
    // Again, for components that physics hooks brought in, so they start before their first
    // frame() call.
    runPendingStarts();
    ui_->update();
    mainThread_->drain(*this);
    runFrames();
    routines_->resumeDue();
    // After every hook and routine of the frame, so nothing still running loses its object.
    runDestruction();
    input_->endFrame();
    // Last, so the frame finishes in the scene it began in.
    applySceneChange();
}

void Engine::stepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) step(frameSeconds);
}

}  // namespace engine
