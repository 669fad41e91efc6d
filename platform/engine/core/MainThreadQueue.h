#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "Component.h"
#include "Ref.h"

namespace engine {

class Engine;

// Work handed over to the main thread by other threads (an SDK's callback thread):
// posted from any thread, run on the main thread by drain(), once each, in the order
// of posting. Each item names the component it is for; an item whose component no
// longer exists when it comes due is dropped with a log line, never run.
//
// Posters keep the queue through shared ownership (`share()`), so a late post after
// the engine is gone lands in a closed queue instead of freed memory.
class MainThreadQueue {
public:
    using Work = std::function<void()>;

    void post(Ref<Component> owner, Work work);
    // Runs what was posted before the call; work posted meanwhile waits for the next drain.
    // Each item runs under the engine's hook guard, so one that throws, whatever it throws,
    // is reported and the rest of the batch still runs. Returns the number of items run.
    std::size_t drain(Engine& engine);
    // Later posts are dropped.
    void close();

    std::size_t pending() const;
    std::size_t dropped() const { return dropped_.load(); }

private:
    struct Item {
        Ref<Component> owner;
        Work work;
    };

    mutable std::mutex mutex_;
    std::deque<Item> items_;
    // How many items wait, written under the lock: most frames find none without taking it.
    std::atomic<std::size_t> waiting_{0};
    bool closed_ = false;
    std::atomic<std::size_t> dropped_{0};
};

}  // namespace engine
