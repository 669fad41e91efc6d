#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// An SDK object's event, as the SDKs offer them: handlers are attached and detached by
// name, a name attached twice is called twice, and detaching a name that is not attached
// does nothing. Raised from whichever thread the SDK uses; handlers are called outside
// the lock, so one may attach or detach others.
template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    void add(std::string name, Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(std::move(name), std::move(handler));
    }
    // Detaches the latest registration of `name`.
    void remove(const std::string& name) {
        std::lock_guard lock(mutex_);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->first == name) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    void raise(Args... args) const {
        std::vector<std::pair<std::string, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& h : snapshot) h.second(args...);
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace sdk
