#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/Ref.h"

namespace engine {

// How another thread hands work over to the main thread for one component. Made on the
// main thread, then copied anywhere: post() never touches the component, only the handles.
// The call runs with the component at the engine's hand-over step, in the order posted and
// under the hook guard; if the component is gone by then it is dropped with a log line,
// and if the engine is gone it is dropped silently.
template <class T>
class MainThreadPoster {
public:
    explicit MainThreadPoster(T& target)
        : queue_(target.engine().sharedMainThread()), owner_(&target), target_(&target) {}

    void post(std::function<void(T&)> work) const {
        queue_->post(owner_, [target = target_, work = std::move(work)] {
            if (T* t = target.get()) work(*t);
        });
    }

private:
    std::shared_ptr<MainThreadQueue> queue_;
    Ref<Component> owner_;
    Ref<T> target_;
};

}  // namespace engine
