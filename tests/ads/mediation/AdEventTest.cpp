/*
 * Checks how an ad event keeps its subscribers and calls them: order, removal by owner, destroyed
 * owners, changes during a raise, and exceptions. Each registration belongs to a component, so the
 * tests create listeners on objects of their own and register handlers in their name. The handlers
 * append to one shared list of calls, which is then compared as a whole, so that a wrong order
 * fails as well as a missing call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/mediation/AdEvent.h"
#include "ads/mediation/IncentivadoEventArgs.h"
#include "platform/engine/core/Behaviour.h"
#include "tests/support/AdsFixture.h"

namespace {

// Empty because the event needs only an owner to tie a registration to.
class Listener : public engine::Behaviour {};

class AdEventTest : public AdsFixture {
protected:
    Listener& listener(const std::string& name) { return engine().createObject(name).addComponent<Listener>(); }

    // A handler that notes its label and the network it was told about.
    AdEvent<IncentivadoEventArgs>::Handler note(const std::string& label) {
        // The label is copied into the handler, which is called long after note() has returned.
        return
            [this, label](engine::Component*, const IncentivadoEventArgs& a) { calls.push_back(label + ":" + a.Red); };
    }
    void raise(const std::string& red = "Admob") {
        IncentivadoEventArgs args;
        args.setRed(red);
        event.raise(nullptr, args);
    }

    AdEvent<IncentivadoEventArgs> event;
    std::vector<std::string> calls;
};

TEST_F(AdEventTest, CallsSubscribersInSubscriptionOrderWithSenderAndArgument) {
    Listener& a = listener("A");
    Listener& b = listener("B");
    engine::Component* seen = nullptr;
    event.add(b, note("b"));
    event.add(a, note("a"));
    // The owner a now has two registrations. They count separately, which gives the total of 3
    // below.
    event.add(a, [&](engine::Component* sender, const IncentivadoEventArgs&) { seen = sender; });

    IncentivadoEventArgs args;
    args.setRed("Unity");
    event.raise(&a, args);

    EXPECT_EQ(calls, (std::vector<std::string>{"b:Unity", "a:Unity"}));
    EXPECT_EQ(seen, &a);
    EXPECT_EQ(event.count(), 3u);
}

// The newest registration of the owner goes first: from a1, b, a2 one removal leaves a1, b, and
// the next leaves b. Removing an owner that has no registration, like the stranger or a for the
// third time, changes nothing.
TEST_F(AdEventTest, RemoveTakesOutOneRegistrationOfThatOwner) {
    Listener& a = listener("A");
    Listener& b = listener("B");
    Listener& stranger = listener("C");
    event.add(a, note("a1"));
    event.add(b, note("b"));
    event.add(a, note("a2"));

    event.remove(stranger);
    event.remove(a);
    raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:Admob", "b:Admob"}));

    calls.clear();
    event.remove(a);
    event.remove(a);
    raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"b:Admob"}));
    EXPECT_EQ(event.count(), 1u);
}

TEST_F(AdEventTest, DestroyedSubscriberIsNoLongerCalled) {
    Listener& gone = listener("Gone");
    Listener& stays = listener("Stays");
    event.add(gone, note("gone"));
    event.add(stays, note("stays"));

    // The frame lets the engine carry out the destruction. No one calls remove(), so the event
    // itself has to notice that the owner is gone.
    engine().destroy(gone.gameObject());
    frames(1);
    raise();

    EXPECT_EQ(calls, (std::vector<std::string>{"stays:Admob"}));
    EXPECT_EQ(event.count(), 1u);
}

// A removal takes effect within the running raise, so "removed" is not called although its turn
// was still to come. An addition waits for the next raise, where "late" runs last.
TEST_F(AdEventTest, HandlersMayChangeTheListWhileItIsRaised) {
    Listener& first = listener("First");
    Listener& second = listener("Second");
    Listener& removed = listener("Removed");
    Listener& late = listener("Late");
    bool changed = false;
    event.add(first, [&](engine::Component*, const IncentivadoEventArgs&) {
        calls.emplace_back("first");
        if (changed) return;
        changed = true;
        // The handler removes itself here and goes on using its captures in the lines below, so
        // the event has to keep a running handler alive after its removal.
        event.remove(first);
        event.remove(removed);
        event.add(late, note("late"));
    });
    event.add(second, note("second"));
    event.add(removed, note("removed"));

    raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second:Admob"}));

    calls.clear();
    raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"second:Admob", "late:Admob"}));
}

// The exception leaves raise() at the first handler, so b is not called in that round, yet both
// registrations stay for later raises.
TEST_F(AdEventTest, FailingHandlerEndsTheRaiseAndReachesTheCaller) {
    Listener& a = listener("A");
    Listener& b = listener("B");
    event.add(a, [](engine::Component*, const IncentivadoEventArgs&) { throw std::runtime_error("screen fault"); });
    event.add(b, note("b"));

    EXPECT_THROW(raise(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(event.count(), 2u);
}

}  // namespace
