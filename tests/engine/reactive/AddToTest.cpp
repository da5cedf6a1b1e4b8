/*
 * Tests AddTo, which puts a subscription into a bag, given directly or through an owner that
 * exposes OwnedDisposables, and hands the subscription back. Clearing the bag or destroying the
 * owner then ends the subscription, so later Execute calls no longer reach the handler.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/reactive/AddTo.h"
#include "engine/reactive/ReactiveCommand.h"

namespace engine {
namespace {

// Stands for a game object or component: it owns a bag that dies with it.
class FakeOwner {
public:
    CompositeDisposable& OwnedDisposables() { return owned; }

private:
    CompositeDisposable owned;
};

TEST(AddTo, ABagEndsTheSubscriptionsItHolds) {
    ReactiveCommand<> command;
    CompositeDisposable bag;
    int calls = 0;
    const auto subscription = AddTo(command.Subscribe([&] { ++calls; }), bag);
    command.Execute();
    bag.Clear();
    command.Execute();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(subscription->IsDisposed());
}

TEST(AddTo, ClearingTheBagFromInsideItsOwnHandlerStopsLaterRaises) {
    ReactiveCommand<int> command;
    CompositeDisposable bag;
    int calls = 0;
    AddTo(command.Subscribe([&] {
        ++calls;
        // Ends the subscription whose handler is still running. The second Execute must then find
        // nobody, so calls stays at 1.
        bag.Clear();
    }),
          bag);
    command.Execute(1);
    command.Execute(2);
    EXPECT_EQ(calls, 1);
}

TEST(AddTo, AnOwnersDestructionEndsItsSubscriptions) {
    ReactiveCommand<> command;
    auto owner = std::make_unique<FakeOwner>();
    int calls = 0;
    AddTo(command.Subscribe([&] { ++calls; }), *owner);
    command.Execute();
    owner.reset();
    command.Execute();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(command.HasObservers());
}

}  // namespace
}  // namespace engine
