#pragma once

#include <cstddef>
#include <vector>

#include "Ref.h"
#include "Routine.h"

namespace engine {

class Component;
class Engine;

// Runs the timed steps. Each is owned by a component and ends with it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    void start(Component& owner, Routine routine);
    void stopAll(const Component& owner);
    // Resumes every routine whose wait is over (each at most once per call).
    void resumeDue();
    std::size_t count() const;

private:
    struct Entry {
        Routine::Handle handle;
        const Component* owner;
        Ref<Component> ownerRef;
        bool running = false;
        bool cancelled = false;
    };

    bool due(const Entry& entry) const;
    // Runs one entry to its next wait; false when it has ended.
    bool resume(std::size_t index);
    void finish(Entry& entry);

    Engine& engine_;
    std::vector<Entry> entries_;
};

}  // namespace engine
