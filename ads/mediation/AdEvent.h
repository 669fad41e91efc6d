#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

// One event of the mediation controller with its subscriber list. A subscription is held
// for a component and ends when the component unsubscribes or is destroyed, so a screen
// that forgets to unsubscribe is never called after it is gone.
template <class Args>
class AdEvent {
public:
    using Handler = std::function<void(engine::Component* sender, const Args& args)>;

    void add(engine::Component& owner, Handler handler) {
        prune();
        if (!handler) return;
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{&owner, std::move(handler)}));
    }

    // Removes one registration of `owner`, its latest; nothing when it has none.
    void remove(engine::Component& owner) {
        for (auto it = subscriptions_.rbegin(); it != subscriptions_.rend(); ++it) {
            if ((*it)->owner == &owner && !(*it)->removed) {
                (*it)->removed = true;
                subscriptions_.erase(std::next(it).base());
                return;
            }
        }
    }

    // Calls the live subscribers synchronously, in subscription order. The list is taken as
    // it stands when raising begins: a subscriber added by a handler is first called at the
    // next raise, one removed by a handler is not called any more. A handler that throws
    // ends the raise and the exception reaches the caller.
    void raise(engine::Component* sender, const Args& args) {
        const auto snapshot = subscriptions_;
        for (const auto& s : snapshot) {
            if (s->removed || !s->owner) continue;
            s->handler(sender, args);
        }
        prune();
    }

    std::size_t count() const {
        return static_cast<std::size_t>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                                      [](const auto& s) { return !s->removed && s->owner; }));
    }

private:
    struct Subscription {
        engine::Ref<engine::Component> owner;
        Handler handler;
        bool removed = false;
    };

    // Subscriptions of destroyed owners would otherwise pile up across scene loads.
    void prune() {
        std::erase_if(subscriptions_, [](const auto& s) { return s->removed || !s->owner; });
    }

    // Shared so that a raise in progress keeps the handler it is calling alive, even when
    // that handler unsubscribes itself.
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};
