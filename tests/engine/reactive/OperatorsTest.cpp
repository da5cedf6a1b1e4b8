/*
 * Tests the operators that build one observable from another, alone and chained. A table of
 * ChainCase rows drives one parameterised test: the row's chain is built on a Subject, its values
 * are raised, and a Recorder notes what comes out and whether the end arrived. Single tests then
 * cover disposal, nested raises, a source with a current value, a change of type and the lifetime
 * of the source. Several tests also check that a finished chain lets go of its handlers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace engine {
namespace {

// What a subscriber saw, and whether its handlers are still held by the chain.
struct Recorder {
    // Both handlers hold a copy of the sentinel pointer, so its use count shows whether any copy
    // of them is still alive. They also capture this, so no value may arrive once the recorder is
    // gone.
    Observer<int> Make() {
        auto alive = sentinel;
        return {[this, alive](int value) { values.push_back(value); }, [this, alive] { completed = true; }};
    }
    // A count of 1 means that only the recorder's own pointer is left.
    bool HandlersReleased() const { return sentinel.use_count() == 1; }

    std::vector<int> values;
    bool completed = false;
    std::shared_ptr<int> sentinel = std::make_shared<int>(0);
};

// One row of the table. sourceEnds says whether the source completes after its values, and
// expectCompleted whether the subscriber must see an end; the two differ for a chain such as
// First, which ends by itself.
struct ChainCase {
    std::string name;
    std::function<Observable<int>(const IObservable<int>&)> chain;
    std::vector<int> raised;
    bool sourceEnds;
    std::vector<int> expected;
    bool expectCompleted;
};

class OperatorChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(OperatorChain, PassesTheExpectedValuesAndEnd) {
    // Declared first and so destroyed last: a subscription still open at the end of the test is
    // disposed after its source is gone.
    CompositeDisposable subscriptions;
    Subject<int> source;
    Recorder recorder;
    subscriptions.Add(GetParam().chain(source).SubscribeObserver(recorder.Make()));
    for (const int value : GetParam().raised) source.OnNext(value);
    if (GetParam().sourceEnds) source.OnCompleted();
    EXPECT_EQ(recorder.values, GetParam().expected);
    EXPECT_EQ(recorder.completed, GetParam().expectCompleted);
    // A chain that is still listening, as in the SkipTwo row, rightly keeps its upstream
    // subscription and its handlers, so only ended ones are checked for release.
    if (recorder.completed) {
        EXPECT_FALSE(source.HasObservers()) << "an ended chain releases its upstream subscription";
        EXPECT_TRUE(recorder.HandlersReleased());
    }
}

const auto isEven = [](int value) { return value % 2 == 0; };

// The lambda at the end names each test after its row, and googletest accepts only unique names
// made of letters, digits and underscores. As an example, in WhereSelectTake the filter passes 2
// and 4, Select makes them 3 and 5, and Take(2) then ends the chain, so 6 never arrives although
// the source has not completed.
INSTANTIATE_TEST_SUITE_P(
    Cases, OperatorChain,
    ::testing::Values(
        ChainCase{"FirstTakesOneAndEnds", [](auto& s) { return s.First(); }, {1, 2}, false, {1}, true},
        ChainCase{
            "FirstOnASourceEndingEmptyEndsQuietly", [](auto& s) { return s.First(); }, {}, true, {}, true},
        ChainCase{
            "FirstWithAPredicate", [](auto& s) { return s.First(isEven); }, {1, 4, 6}, false, {4}, true},
        ChainCase{"TakeZeroEndsAtOnce", [](auto& s) { return s.Take(0); }, {1, 2}, false, {}, true},
        ChainCase{"TakeTwo", [](auto& s) { return s.Take(2); }, {1, 2, 3}, false, {1, 2}, true},
        ChainCase{"TakeMoreThanTheSourceHas", [](auto& s) { return s.Take(5); }, {1, 2}, true, {1, 2}, true},
        ChainCase{"TakeMoreThanRaisedKeepsListening",
                  [](auto& s) { return s.Take(5); },
                  {1, 2},
                  false,
                  {1, 2},
                  false},
        ChainCase{"SkipTwo", [](auto& s) { return s.Skip(2); }, {1, 2, 3, 4}, false, {3, 4}, false},
        ChainCase{"SkipMoreThanRaised", [](auto& s) { return s.Skip(5); }, {1, 2, 3}, true, {}, true},
        ChainCase{"SkipThenFirst", [](auto& s) { return s.Skip(2).First(); }, {1, 2, 3, 4}, false, {3}, true},
        ChainCase{"Where", [](auto& s) { return s.Where(isEven); }, {1, 2, 3, 4}, true, {2, 4}, true},
        ChainCase{"Select",
                  [](auto& s) { return s.Select([](int v) { return v * 10; }); },
                  {1, 2},
                  false,
                  {10, 20},
                  false},
        ChainCase{"WhereSelectTake",
                  [](auto& s) { return s.Where(isEven).Select([](int v) { return v + 1; }).Take(2); },
                  {1, 2, 3, 4, 5, 6},
                  false,
                  {3, 5},
                  true}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST(OperatorChains, DisposingTheLastSubscriptionTearsDownTheWholeChain) {
    Subject<int> source;
    Recorder recorder;
    const auto subscription =
        source.Where(isEven).Select([](int v) { return v; }).Skip(1).SubscribeObserver(recorder.Make());
    EXPECT_TRUE(source.HasObservers());
    subscription->Dispose();
    source.OnNext(2);
    // Skip(1) would swallow the 2 even in a live chain; the 4 is the value that would reach the
    // recorder if the chain had survived.
    source.OnNext(4);
    EXPECT_FALSE(source.HasObservers());
    EXPECT_TRUE(recorder.HandlersReleased());
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_FALSE(recorder.completed);
}

TEST(OperatorChains, TakeOneIgnoresANestedRaiseFromItsOwnHandler) {
    Subject<int> source;
    std::vector<int> seen;
    const auto subscription = source.First().Subscribe([&](int value) {
        seen.push_back(value);
        // Arrives while First is still handing out 1. First must count its value as taken before
        // it calls the handler, or 2 would pass as well, then 3, without end.
        source.OnNext(value + 1);
    });
    source.OnNext(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(OperatorChains, FirstOfAPropertyEndsWhileSubscribingAndReleasesIt) {
    ReactiveProperty<int> property(5);
    Recorder recorder;
    // A property gives its current value to a new subscriber at once, so the chain ends inside
    // this call, before the caller has a handle. The later 6 must find nobody.
    const auto subscription = property.First().SubscribeObserver(recorder.Make());
    property.SetValue(6);
    EXPECT_EQ(recorder.values, (std::vector<int>{5}));
    EXPECT_TRUE(recorder.completed);
    EXPECT_TRUE(recorder.HandlersReleased());
}

TEST(OperatorChains, SelectMayChangeTheType) {
    Subject<int> source;
    std::string joined;
    const auto subscription =
        source.Select([](int v) { return std::to_string(v); }).Subscribe([&](const std::string& text) {
            joined += text;
        });
    source.OnNext(4);
    source.OnNext(2);
    EXPECT_EQ(joined, "42");
}

TEST(OperatorChains, AChainOutlivesTheSubjectHandleThatBuiltIt) {
    Recorder recorder;
    // shortLived is destroyed when the lambda returns, so the chain must not rely on a plain
    // reference to it.
    Observable<int> chain = [] {
        Subject<int> shortLived;
        return shortLived.Where(isEven);
    }();
    // The handle is dropped: only the subject could still hold the subscriber.
    static_cast<void>(chain.SubscribeObserver(recorder.Make()));
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_TRUE(recorder.HandlersReleased()) << "a destroyed subject keeps no subscriber";
}

}  // namespace
}  // namespace engine
