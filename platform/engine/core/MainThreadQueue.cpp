#include "MainThreadQueue.h"

#include <exception>
#include <string>

#include "Log.h"

namespace engine {

void MainThreadQueue::post(Ref<Component> owner, Work work) {
    std::lock_guard lock(mutex_);
    if (closed_) {
        ++dropped_;
        return;
    }
    items_.push_back({std::move(owner), std::move(work)});
}

std::size_t MainThreadQueue::drain(Log& log) {
    std::deque<Item> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(items_);
    }
    std::size_t ran = 0;
    for (auto& item : batch) {
        if (!item.owner) {
            ++dropped_;
            log.warning("handed-over event dropped: the component it was for no longer exists");
            continue;
        }
        try {
            item.work();
        } catch (const std::exception& e) {
            log.error(std::string("handed-over event failed: ") + e.what());
        }
        ++ran;
    }
    return ran;
}

void MainThreadQueue::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped_ += items_.size();
    items_.clear();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace engine
