/*
 * Checks when a value holder calls its subscribers: during Subscribe with the current value, on
 * SetValue when the new value differs, and on SetValueAndForceNotify even when it is equal.
 * Handlers append what they receive to a vector, so order and repeats count as well as values. Two
 * tests set the value from inside a handler, where nested deliveries overtake outer ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"

namespace engine {
namespace {

struct SetCase {
    std::string name;
    bool force;
    int newValue;
    // The property starts at 3 and Subscribe delivers it, so each list opens with 3. A forced 3
    // therefore gives {3, 3}, and an unforced one just {3}.
    std::vector<int> expected;
};

class ReactivePropertySet : public ::testing::TestWithParam<SetCase> {};

TEST_P(ReactivePropertySet, NotifiesOnChangeOrWhenForced) {
    ReactiveProperty<int> property(3);
    std::vector<int> seen;
    const auto subscription = property.Subscribe([&](int value) { seen.push_back(value); });
    if (GetParam().force) {
        property.SetValueAndForceNotify(GetParam().newValue);
    } else {
        property.SetValue(GetParam().newValue);
    }
    EXPECT_EQ(seen, GetParam().expected);
    EXPECT_EQ(property.Value(), GetParam().newValue);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReactivePropertySet,
                         ::testing::Values(SetCase{"SameValueIsSilent", false, 3, {3}},
                                           SetCase{"NewValueNotifies", false, 4, {3, 4}},
                                           SetCase{"ForcedSameValueNotifies", true, 3, {3, 3}},
                                           SetCase{"ForcedNewValueNotifies", true, 4, {3, 4}}),
                         [](const ::testing::TestParamInfo<SetCase>& info) { return info.param.name; });

TEST(ReactiveProperty, ASubscriberGetsTheCurrentValueFirst) {
    ReactiveProperty<bool> adShowing;
    adShowing.SetValue(true);
    std::vector<bool> seen;
    const auto subscription = adShowing.Subscribe([&](bool value) { seen.push_back(value); });
    adShowing.SetValue(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(ReactiveProperty, AHandlerSettingTheValueAgainDoesNotChangeWhatTheOuterRaisePasses) {
    CompositeDisposable subscriptions;
    ReactiveProperty<int> property;
    std::vector<int> seenLater;
    // Both handlers first get 0. SetValue(1) then reaches this one first, and its nested
    // SetValue(2) is delivered to both before the outer raise moves on. The second handler so sees
    // 2 before 1, while the property keeps 2.
    subscriptions.Add(property.Subscribe([&](int value) {
        if (value == 1) property.SetValue(2);
    }));
    subscriptions.Add(property.Subscribe([&](int value) { seenLater.push_back(value); }));
    property.SetValue(1);
    EXPECT_EQ(seenLater, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(property.Value(), 2);
}

TEST(ReactiveProperty, AValueSetWhileDeliveringTheCurrentOneReachesTheNewSubscriber) {
    ReactiveProperty<std::string> property("first");
    std::vector<std::string> seen;
    // This runs inside Subscribe, before the handle is assigned, so it must not use it. The check
    // for "first" ends the recursion.
    const auto subscription = property.Subscribe([&](const std::string& value) {
        seen.push_back(value);
        if (value == "first") property.SetValue("second");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST(ReactiveProperty, AReadOnlyViewReadsAndWatches) {
    ReactiveProperty<int> internetConnection(1);
    const IReadOnlyReactiveProperty<int>& view = internetConnection;
    int last = -1;
    const auto subscription = view.Subscribe([&](int value) { last = value; });
    internetConnection.SetValue(0);
    EXPECT_EQ(view.Value(), 0);
    EXPECT_EQ(last, 0);
}

}  // namespace
}  // namespace engine
