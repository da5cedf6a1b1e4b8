/*
 * Tests that a subscription ends with the object that owns it. The owner is either passed to
 * Subscribe or taken from the callback current at that moment, which CallbackOwnerScope sets; with
 * neither, only the returned handle ends the subscription. A table of sources runs through one
 * scenario: two listeners subscribe, one is destroyed, the source is raised and the clock stepped,
 * and only the survivor may be called. Further tests cover the owner seen inside a handler, work
 * started there, and how small an owner's bag stays.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CallbackOwner.h"
#include "engine/core/Destroy.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Timers.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/reactive/FrameClock.h"

namespace engine {
namespace {

// A receiver whose handlers write into itself, so a call after its destruction is a use after free
// that the sanitizer build reports, besides the count the test reads.
class Listener : public Component {
public:
    explicit Listener(int& calls) : calls(calls) {}

    // Counts twice: heard goes away with this listener, while calls refers to the fixture's
    // counter and outlives it, so calls that reached a destroyed listener would still show in the
    // total.
    void Hear() {
        ++heard;
        ++calls;
    }

    int heard = 0;

private:
    int& calls;
};

class OwnedSubscription : public testing::CoreFixture {
protected:
    Listener& AddListener(const std::string& name) { return Root(name).AddComponent<Listener>(calls); }

    // The tests treat the listener as freed once the frame has ended, so the reference must not be
    // used after this call.
    void DestroyAndFree(Listener& listener) {
        Destroy(listener.GetGameObject());
        EndFrame();
    }

    // Delays and timers started in these tests move on only when a test steps this clock, so
    // nothing waits in real time.
    FrameClock clock;
    int calls = 0;
};

// How a receiver starts listening: each returns a raise that would reach it.
struct SubscribeCase {
    std::string name;
    // Subscribes listener.Hear, either with the listener as owner or from inside its callback.
    std::function<std::function<void()>(Listener& listener, bool explicitOwner)> subscribe;
};

// The functions returned by Cases capture this, so the object must stay in place for as long as
// they are used.
class Sources {
public:
    Subject<int> subject;
    ReactiveCommand<> command;
    ReactiveProperty<int> property{0};

    std::vector<SubscribeCase> Cases() {
        // Subscribes with the listener named as owner, or with no owner named while the scope
        // makes the listener the current one. The scope lasts until the return expression has been
        // evaluated, so Subscribe still sees it.
        const auto with = [](Listener& listener, bool explicitOwner, const IObservable<int>& source) {
            if (explicitOwner) return source.Subscribe(listener, [&listener] { listener.Hear(); });
            const CallbackOwnerScope inside(&listener);
            return source.Subscribe([&listener] { listener.Hear(); });
        };
        return {
            {"subject",
             [this, with](Listener& l, bool owned) {
                 static_cast<void>(with(l, owned, subject));
                 return [this] { subject.OnNext(1); };
             }},
            {"command",
             [this](Listener& l, bool owned) {
                 // A command without a value is no IObservable<int> and cannot go through the
                 // helper above, so both ways are spelled out here.
                 if (owned) {
                     command.Subscribe(l, [&l] { l.Hear(); });
                 } else {
                     const CallbackOwnerScope inside(&l);
                     static_cast<void>(command.Subscribe([&l] { l.Hear(); }));
                 }
                 return [this] { command.Execute(); };
             }},
            {"property",
             [this, with](Listener& l, bool owned) {
                 static_cast<void>(with(l, owned, property));
                 // Moves to a new value each time, so the raise does not depend on how the
                 // property treats an equal one.
                 return [this] { property.SetValue(property.Value() + 1); };
             }},
            {"where_select_chain",
             [this, with](Listener& l, bool owned) {
                 static_cast<void>(
                     with(l, owned,
                          subject.Where([](int v) { return v > 0; }).Select([](int v) { return v * 2; })));
                 return [this] { subject.OnNext(1); };
             }},
            {"delay",
             [this, with](Listener& l, bool owned) {
                 static_cast<void>(with(l, owned, subject.Delay(0.5)));
                 subject.OnNext(1);  // pending when the listener dies
                 // Nothing is left to raise: the pending value comes out when the test steps the
                 // clock by 1 second, past the delay of 0.5.
                 return [] {};
             }},
            {"timer",
             [with](Listener& l, bool owned) {
                 // Timers count in std::int64_t, and Select turns that into the int that the
                 // helper takes.
                 const auto timer = Timer(0.5).Select([](std::int64_t v) { return static_cast<int>(v); });
                 static_cast<void>(with(l, owned, timer));
                 return [] {};
             }},
            {"interval",
             [with](Listener& l, bool owned) {
                 const auto interval =
                     Interval(0.1).Select([](std::int64_t v) { return static_cast<int>(v); });
                 static_cast<void>(with(l, owned, interval));
                 return [] {};
             }},
        };
    }
};

TEST_F(OwnedSubscription, EndsWithItsOwnerWhetherNamedOrCurrentAndNeverCallsIntoIt) {
    for (const bool explicitOwner : {true, false}) {
        Sources sources;
        for (const SubscribeCase& c : sources.Cases()) {
            SCOPED_TRACE(c.name + (explicitOwner ? " (owner named)" : " (made inside its callback)"));
            Listener& listener = AddListener("Listener");
            Listener& bystander = AddListener("Bystander");
            const auto raise = c.subscribe(listener, explicitOwner);
            const auto keepAlive = c.subscribe(bystander, explicitOwner);
            // Reset only after both have subscribed, since the property calls a new subscriber at
            // once with its current value.
            calls = 0;
            bystander.heard = 0;

            DestroyAndFree(listener);
            // The raise captures the Sources object and not the listener, so it may be called
            // after the listener is gone.
            raise();
            keepAlive();
            clock.StepSeconds(1.0);

            // The number of calls depends on the source: the subject is raised twice, by raise and
            // by keepAlive, while the timer fires once and the interval several times. So the test
            // asks for at least one call and then compares the totals.
            EXPECT_GE(bystander.heard, 1) << "the other receiver still hears it";
            EXPECT_EQ(calls, bystander.heard) << "nothing reached the destroyed receiver";
            DestroyAndFree(bystander);
        }
        EXPECT_FALSE(sources.subject.HasObservers());
        EXPECT_FALSE(sources.command.HasObservers());
    }
}

TEST_F(OwnedSubscription, OutsideEveryCallbackOnlyTheHandleEndsIt) {
    Subject<int> subject;
    Listener& listener = AddListener("Listener");
    const auto handle = subject.Subscribe([&] { ++calls; });
    // The listener merely exists here; no owner was named and no callback is running, so its bag
    // receives nothing.
    EXPECT_EQ(listener.OwnedDisposables().Count(), 0u);

    DestroyAndFree(listener);
    subject.OnNext(1);
    EXPECT_EQ(calls, 1);

    handle->Dispose();
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(OwnedSubscription, HandlersRunWithTheirSubscriberAsTheCurrentOwner) {
    Subject<int> subject;
    Listener& owner = AddListener("Owner");
    Listener& raiser = AddListener("Raiser");
    std::vector<Object*> seen;
    subject.Subscribe(owner, [&] { seen.push_back(CurrentCallbackOwner()); });
    const auto ownerless = subject.Subscribe([&] { seen.push_back(CurrentCallbackOwner()); });

    {
        // Makes a third object current during the raise, so a handler that simply inherited the
        // current owner would record &raiser.
        const CallbackOwnerScope raising(&raiser);
        subject.OnNext(1);
        EXPECT_EQ(CurrentCallbackOwner(), &raiser) << "the raiser's owner is back after the handlers";
    }

    EXPECT_EQ(seen, (std::vector<Object*>{&owner, nullptr}))
        << "a subscriber without an owner does not lend the raiser's lifetime to what it starts";
}

TEST_F(OwnedSubscription, WorkAHandlerStartsEndsWithTheHandlersOwner) {
    Subject<int> subject;
    Listener& owner = AddListener("Owner");
    // The inner Subscribe names no owner and takes the one current inside the handler. The timer
    // is due after 0.5 seconds, but the owner dies first, so stepping a full second must not call
    // Hear.
    subject.Subscribe(owner, [&] { static_cast<void>(Timer(0.5).Subscribe([&owner] { owner.Hear(); })); });

    subject.OnNext(1);
    DestroyAndFree(owner);
    clock.StepSeconds(1.0);

    EXPECT_EQ(calls, 0);
}

TEST_F(OwnedSubscription, TheHandleEndsItEarlyAndTheOwnersBagStaysSmall) {
    ReactiveCommand<int> command;
    Listener& listener = AddListener("Listener");
    const auto early = command.Subscribe(listener, [&] { listener.Hear(); });
    early->Dispose();
    command.Execute(1);
    EXPECT_EQ(listener.heard, 0);

    // A receiver that resubscribes every frame, ends each by its handle or lets a First() end.
    DisposablePtr previous;
    // Each round makes three subscriptions: one ended by its handle in the next round, a First
    // that ends with this round's Execute, and a Timer(0) that fires in the step. That makes 6000
    // in all, of which fewer than 64 may remain in the bag, so ended ones have to leave it while
    // the listener lives on.
    for (int frame = 0; frame < 2000; ++frame) {
        if (previous) previous->Dispose();
        previous = command.Subscribe(listener, [] {});
        command.First().Subscribe(listener, [] {});
        {
            const CallbackOwnerScope inside(&listener);
            static_cast<void>(Timer(0).Subscribe([] {}));
        }
        command.Execute(frame);
        clock.Step();
    }
    EXPECT_LT(listener.OwnedDisposables().Count(), 64u);
    EXPECT_EQ(clock.scheduler.PendingCount(), 0u);
}

TEST_F(OwnedSubscription, AnEndedSourceLeavesNothingBehindInTheBag) {
    Listener& listener = AddListener("Listener");
    Subject<int> ended;
    // Completes before anyone subscribes, so the end arrives during Subscribe itself. The
    // subscription is then already over and must not stay in the owner's bag as a dead entry.
    ended.OnCompleted();
    bool completed = false;
    ended.Subscribe(
        listener, [] {}, [&] { completed = true; });

    EXPECT_TRUE(completed);
    EXPECT_EQ(listener.OwnedDisposables().Count(), 0u);
}

}  // namespace
}  // namespace engine
