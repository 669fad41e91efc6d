/*
 * Collects work under a mutex and runs it later, in posting order, on the thread that calls
 * drain(). The waiting count follows the queue's size so that drain() can return without locking
 * when nothing is queued. close() discards what still waits, and later posts are only counted as
 * dropped.
 */
#include "MainThreadQueue.h"

#include "Engine.h"
#include "HookGuard.h"
#include "Log.h"

namespace engine {

void MainThreadQueue::post(Ref<Component> owner, Work work) {
    std::lock_guard lock(mutex_);
    if (closed_) {
        ++dropped_;
        return;
    }
    items_.push_back({std::move(owner), std::move(work)});
    waiting_.store(items_.size(), std::memory_order_release);
}

std::size_t MainThreadQueue::drain(Engine& engine) {
    if (waiting_.load(std::memory_order_acquire) == 0) return 0;
    std::deque<Item> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch lets the work run unlocked, so an item may itself post; that post
        // waits for the next drain().
        batch.swap(items_);
        waiting_.store(0, std::memory_order_relaxed);
    }
    std::size_t ran = 0;
    for (auto& item : batch) {
        if (!item.owner) {
            ++dropped_;
            engine.log().warning("handed-over event dropped: the component it was for no longer exists");
            continue;
        }
        guardHook(
            engine, [] { return "a handed-over event"; }, item.work);
        ++ran;
    }
    return ran;
}

void MainThreadQueue::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped_ += items_.size();
    items_.clear();
    waiting_.store(0, std::memory_order_relaxed);
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace engine
