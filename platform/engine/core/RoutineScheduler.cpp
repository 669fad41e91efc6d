/*
 * Drives coroutines from one wait to the next, keeping each handle in an entry beside its owner.
 * start() runs a routine at once up to its first wait; resumeDue() tests the stored waits and
 * resumes what is due. Both go through resume(), which also cleans up after an ending, an error or
 * a cancellation. An ended entry keeps its slot with an empty handle until resumeDue() erases it
 * after its loop.
 */
#include "RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Component.h"
#include "Engine.h"
#include "platform/engine/core/HookGuard.h"

namespace engine {

namespace detail {
double gameTimeOf(const Engine& engine) { return engine.time().time; }
double realTimeOf(const Engine& engine) { return engine.time().unscaledTime; }
std::int64_t frameOf(const Engine& engine) { return engine.time().frameCount; }
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

void RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    // Must be set before the first resume: the awaiter reads the engine from the promise to stamp
    // the frame and the deadline.
    h.promise().engine = &engine_;
    entries_.push_back({h, &owner, Ref<Component>(&owner)});
    resume(entries_.size() - 1);
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e.owner != &owner || !e.handle) continue;
        e.cancelled = true;
        // A routine that stops itself (hiding its own object) is destroyed once it suspends.
        if (!e.running) finish(e);
    }
}

bool RoutineScheduler::due(const Entry& entry) const {
    const WaitCondition& w = entry.handle.promise().wait;
    const FrameTime& t = engine_.time();
    // A wait of whatever kind lasts into a later frame: waitSeconds(0) begun in frame 10 is not
    // due before frame 11.
    if (t.frameCount <= w.suspendedAtFrame) return false;
    switch (w.kind) {
        case WaitCondition::Kind::NextFrame:
            return true;
        case WaitCondition::Kind::GameTime:
            // The tolerance absorbs rounding in the clock: with `until` at 2.0, a time of
            // 1.9999999999 already counts.
            return t.time + 1e-9 >= w.until;
        case WaitCondition::Kind::RealTime:
            return t.unscaledTime + 1e-9 >= w.until;
        case WaitCondition::Kind::Predicate:
            return !w.predicate || w.predicate();
    }
    return true;
}

bool RoutineScheduler::resume(std::size_t index) {
    Routine::Handle h = entries_[index].handle;
    entries_[index].running = true;
    h.resume();
    // Resuming may have started further routines and moved the vector.
    Entry& e = entries_[index];
    e.running = false;
    // The promise has stored the exception; rethrowing it under the guard gets it reported, and
    // the routine then ends.
    if (auto error = h.promise().error) {
        guardHook(
            engine_,
            [&] {
                return "a timed step of \"" + (e.ownerRef ? e.ownerRef->gameObject().path() : std::string("?")) + "\"";
            },
            [&] { std::rethrow_exception(error); });
        finish(e);
        return false;
    }
    if (h.done() || e.cancelled) {
        finish(e);
        return false;
    }
    return true;
}

void RoutineScheduler::finish(Entry& entry) {
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
}

void RoutineScheduler::resumeDue() {
    // Taken once, so routines started during the pass, which start() has already run to their
    // first wait, are left for the next call.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (!e.handle) continue;
        if (!e.ownerRef) {
            finish(e);
            continue;
        }
        bool isDue = false;
        if (!guardHook(
                engine_, [] { return "a timed step's wait condition"; }, [&] { isDue = due(e); })) {
            finish(e);
            continue;
        }
        // `e` must not be used after this, as resume() can move the vector.
        if (isDue) resume(i);
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle; }));
}

}  // namespace engine
