/*
 * Covers the fluent helper that declares, finds and removes transitions through From, To and a
 * closing call. The helper remembers the chosen source and target between calls: a successful Set,
 * IsExist, Get or Remove clears them, while a Set that fails on a missing argument keeps the
 * source. The tests read results from the source state's own transition list, where declarations
 * appear in order. They also fix when two conditions count as one, which error a missing part
 * raises, and how a nested level refers to its owning composite.
 */
#include <gmock/gmock.h>

#include <functional>

#include "RecordingFixture.h"
#include "state-machines/Errors/ArgumentNullError.h"
#include "state-machines/Errors/InvalidOperationError.h"
#include "state-machines/Fsm/StateHierarchical.h"
#include "state-machines/Fsm/Transition.h"

namespace BriskoTests {
namespace {

using Brisko::Conditions::Bind;
using Brisko::Conditions::Condition;
using Brisko::Conditions::Predicate;
using Brisko::Fsm::State;
using ::testing::ElementsAre;

// Declares its machine the way the game's units do: member predicates bound to the owner.
class Sentry {
public:
    // The same Idle to Alert transition is declared twice on purpose, to show that equal bindings
    // share a condition without the transitions being merged. The predicates are bound to this
    // object's address, so it has to stay in place while its machine is used.
    Sentry() {
        auto& states = Fsm.StatesCollection();
        idle = State::Simple("Idle", nullptr, nullptr, nullptr);
        alert = State::Simple("Alert", nullptr, nullptr, nullptr);
        states.Add(idle, true).Add(alert);
        states.Transitions().From(idle).To(alert).Set(Bind(this, &Sentry::IsEnemyNear));
        states.Transitions().From(idle).To(alert).Set(Bind(this, &Sentry::IsEnemyNear));
        states.Transitions().From(alert).To(idle).Set(Bind(this, &Sentry::IsQuiet));
        Fsm.Initialize();
    }

    bool IsEnemyNear() const {
        ++enemyChecks;
        return enemyNear;
    }
    bool IsQuiet() const { return !enemyNear; }

    Brisko::Fsm::FSM Fsm;
    bool enemyNear = false;
    // Mutable so that the const predicate can count its own calls.
    mutable int enemyChecks = 0;
    std::shared_ptr<State> idle;
    std::shared_ptr<State> alert;
};

TEST(TransitionsHelperSet, EqualPredicatesGiveTwoTransitionsSharingOneCondition) {
    Sentry sentry;
    const auto& transitions = sentry.idle->TransitionsList();

    ASSERT_EQ(transitions.size(), 2u);
    EXPECT_EQ(transitions[0]->Condition(), transitions[1]->Condition());
    EXPECT_EQ(transitions[0]->Target(), sentry.alert);

    sentry.Fsm.Update();
    // enemyNear is false, so nothing fires and cuts the checks short: 2 transitions times 2 passes
    // gives 4. The counter runs from construction, so Initialize evaluated no predicate.
    EXPECT_EQ(sentry.enemyChecks, 4) << "both transitions are tried, in both passes of the simple state";
}

TEST(TransitionsHelperSet, PlainLambdasAreEachTheirOwnCondition) {
    Brisko::Fsm::FSM fsm;
    const auto a = State::Simple("A", nullptr, nullptr, nullptr);
    const auto b = State::Simple("B", nullptr, nullptr, nullptr);
    const auto lambda = [] { return false; };
    // Wrapping the lambda once fixes a single identity that copies carry along; passing the bare
    // lambda to Set gives each call a new one.
    const Predicate shared = lambda;
    fsm.StatesCollection().Transitions().From(a).To(b).Set(lambda).From(a).To(b).Set(lambda);
    fsm.StatesCollection().Transitions().From(a).To(b).Set(shared).From(a).To(b).Set(shared);

    const auto& list = a->TransitionsList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_NE(list[0]->Condition(), list[1]->Condition());
    EXPECT_EQ(list[2]->Condition(), list[3]->Condition()) << "copies of one Predicate are one identity";
}

class TransitionsHelperLookup : public RecordingFixture {};

TEST_F(TransitionsHelperLookup, IsExistGetAndRemoveClearTheChosenPair) {
    const auto a = AddRecording("A", true);
    const auto b = AddRecording("B");
    auto& transitions = fsm.StatesCollection().Transitions();
    // Two transitions join the same pair, and their different conditions let the checks below tell
    // which one was found or removed.
    transitions.From(a).To(b).Set(Condition::False()).From(a).To(b).Set(Condition::True());

    EXPECT_TRUE(transitions.From(a).To(b).IsExist());
    EXPECT_FALSE(transitions.IsExist()) << "the first IsExist cleared the pair";
    EXPECT_EQ(transitions.From(a).To(b).Get(), a->TransitionsList()[0]);
    EXPECT_EQ(transitions.Get(), nullptr);
    // The pair is directed: only A to B was declared, so the reverse is not found.
    EXPECT_FALSE(transitions.From(b).To(a).IsExist());

    // One call removes one transition. The False condition was declared first and goes; the True
    // one stays.
    transitions.From(a).To(b).Remove();
    ASSERT_EQ(a->TransitionsList().size(), 1u);
    EXPECT_EQ(a->TransitionsList()[0]->Condition(), Condition::True())
        << "the first declared one was removed";

    // Neither call has anything to remove: the first names an undeclared direction, the second has
    // no pair chosen. Both leave the list untouched without throwing.
    transitions.From(b).To(a).Remove();
    transitions.Remove();
    EXPECT_EQ(a->TransitionsList().size(), 1u);
}

TEST_F(TransitionsHelperLookup, NamesResolveOnThisLevelByExactClass) {
    AddRecording("A", true);
    AddRecording("B");
    auto& transitions = fsm.StatesCollection().Transitions();
    transitions.From("A").To("B").Set(Condition::True());
    fsm.Initialize();

    EXPECT_TRUE(transitions.From("A").To<Brisko::Fsm::StateSimple>("B").IsExist());
    EXPECT_TRUE(fsm.Update());
    EXPECT_EQ(fsm.StateCurrent()->Name(), "B");
}

TEST(TransitionsHelperErrors, SetRejectsMissingPartsAndKeepsThePair) {
    struct Case {
        std::string name;
        bool withSource;
        bool withTarget;
        std::function<void(Brisko::Fsm::FsmHelpers::TransitionsHelper&)> set;
        // The parameter name the error has to carry, which tells apart failures of the same type.
        std::string param;
    };
    // Two rows fix the order of the checks. With both target and condition missing, the target is
    // named; with both source and target missing, the target is again named, before the source is
    // considered. An empty callable is reported as func, an empty condition pointer as condition.
    const std::vector<Case> cases{
        {"no_target", true, false, [](auto& t) { t.Set(Condition::True()); }, "target"},
        {"no_condition", true, true, [](auto& t) { t.Set(Brisko::Conditions::ConditionPtr{}); }, "condition"},
        {"neither", true, false, [](auto& t) { t.Set(Brisko::Conditions::ConditionPtr{}); }, "target"},
        {"absent_predicate", true, true, [](auto& t) { t.Set(Predicate{}); }, "func"},
        {"empty_function", true, true, [](auto& t) { t.Set(std::function<bool()>{}); }, "func"},
        {"no_source_no_target", false, false, [](auto& t) { t.Set(Condition::True()); }, "target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine per row, because the helper keeps its choice after a failed Set and would
        // carry it into the next row.
        Brisko::Fsm::FSM fsm;
        const auto a = State::Simple("A", nullptr, nullptr, nullptr);
        const auto b = State::Simple("B", nullptr, nullptr, nullptr);
        auto& transitions = fsm.StatesCollection().Add(a).Add(b).Transitions();
        if (c.withSource) {
            transitions.From(a);
        }
        if (c.withTarget) {
            transitions.To(b);
        }
        try {
            c.set(transitions);
            ADD_FAILURE() << "expected an error naming " << c.param;
        } catch (const Brisko::ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), c.param);
        }
        EXPECT_TRUE(a->TransitionsList().empty());
        if (c.withSource) {
            // No From here: the transition can reach A's list only if the source chosen before the
            // error is still held.
            transitions.To(b).Set(Condition::True());
            EXPECT_EQ(a->TransitionsList().size(), 1u) << "the source was kept after the error";
        }
    }
}

// A declaration completed by Set leaves nothing chosen, so a half-written next one cannot silently reuse the
// previous source or target.
TEST(TransitionsHelperSet, ForgetsTheSourceAndTargetOnceTheTransitionIsSet) {
    struct Case {
        std::string name;
        std::function<void(Brisko::Fsm::FsmHelpers::TransitionsHelper&, const std::shared_ptr<State>&)> next;
        // Selects the expected error. With a target given and no source, Set reports an invalid
        // operation; otherwise the missing target is reported first, even in the row that lacks
        // both.
        bool sourceMissing;
    };
    const std::vector<Case> cases{
        {"only_a_condition", [](auto& t, const auto&) { t.Set(Condition::True()); }, false},
        {"a_new_target_only", [](auto& t, const auto& c) { t.To(c).Set(Condition::True()); }, true},
        {"a_new_source_only", [](auto& t, const auto& c) { t.From(c).Set(Condition::True()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Brisko::Fsm::FSM fsm;
        const auto a = State::Simple("A", nullptr, nullptr, nullptr);
        const auto b = State::Simple("B", nullptr, nullptr, nullptr);
        const auto other = State::Simple("C", nullptr, nullptr, nullptr);
        auto& transitions = fsm.StatesCollection().Add(a).Add(b).Add(other).Transitions();
        // Completes one declaration, so that the step under test starts from a cleared pair.
        transitions.From(a).To(b).Set(Condition::True());

        if (c.sourceMissing) {
            EXPECT_THROW(c.next(transitions, other), Brisko::InvalidOperationError);
        } else {
            try {
                c.next(transitions, other);
                ADD_FAILURE() << "the target of the previous declaration was reused";
            } catch (const Brisko::ArgumentNullError& error) {
                EXPECT_EQ(error.ParamName(), "target");
            }
        }
        // A still has just its first transition and the third state has none, so the failed step
        // added nothing to either.
        EXPECT_EQ(a->TransitionsList().size(), 1u);
        EXPECT_TRUE(other->TransitionsList().empty());
    }
}

TEST(TransitionsHelperErrors, SetWithoutSourceIsAnInvalidOperation) {
    Brisko::Fsm::FSM fsm;
    const auto b = State::Simple("B", nullptr, nullptr, nullptr);
    auto& transitions = fsm.StatesCollection().Add(b).Transitions();

    // A target has to be chosen here, since a missing one would be reported first and hide the
    // missing source.
    EXPECT_THROW(transitions.To(b).Set(Condition::True()), Brisko::InvalidOperationError);
    EXPECT_THROW(transitions.From("missing").To(b).Set(Condition::True()), Brisko::InvalidOperationError)
        << "a name that matches nothing chooses no source";
    EXPECT_THROW(transitions.FromThis().To(b).Set(Condition::True()), Brisko::InvalidOperationError)
        << "the root level has no owning composite";
}

TEST(TransitionsHelperNested, FromThisGivesTheOwningCompositeATransition) {
    Brisko::Fsm::FSM fsm;
    const auto outside = State::Simple("Out", nullptr, nullptr, nullptr);
    fsm.StatesCollection().Add(outside);
    const auto composite = fsm.StatesCollection().AddHierarchical("C");
    auto& nested = composite->StatesCollection().Transitions();

    // Declared through the nested level's helper, yet the transition lands in the composite's own
    // list, because the composite is the source.
    nested.FromThis().To(outside).Set(Condition::True());

    ASSERT_EQ(composite->TransitionsList().size(), 1u);
    // Finding is narrower than declaring: the nested helper does not find the transition it has
    // just set, while the helper of the level that lists the composite does. That second lookup
    // names the composite through the variant for its class, since names match by exact class.
    EXPECT_FALSE(nested.FromThis().To(outside).IsExist()) << "the owner lives on the level above";
    EXPECT_TRUE(fsm.StatesCollection().Transitions().FromStateHierarchical("C").To("Out").IsExist());
}

}  // namespace
}  // namespace BriskoTests
