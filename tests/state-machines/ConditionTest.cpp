/*
 * Tests the Condition factories from four sides: which requests return the same object, which
 * operands a composite evaluates, what a Debug wrapper reports, and which absent arguments are
 * rejected. The interning and evaluation suites are table driven: a case holds a callable that
 * builds conditions, and the test body compares the outcome with the expected values stored beside
 * it. The debug tests redirect the library's log sink into a vector for the length of one test.
 * The condition cache and the sink are reached without an instance, so tests in one process share
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state-machines/Conditions/Condition.h"
#include "state-machines/Conditions/Internal/ConditionDebug.h"
#include "state-machines/Errors/ArgumentNullError.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/LogSink.h"
#include "state-machines/Fsm/StateSimple.h"

namespace BriskoTests {
namespace {

using Brisko::Conditions::Bind;
using Brisko::Conditions::Condition;
using Brisko::Conditions::ConditionPtr;
using Brisko::Conditions::DebugAction;
using Brisko::Conditions::Predicate;
using ::testing::ElementsAre;

// Two methods with the same signature let a case vary the method while the owner stays fixed, or
// the owner while the method stays fixed.
class Unit {
public:
    bool IsEnemyNear() const { return true; }
    bool IsScared() const { return false; }
};

// Conditions the interning cases combine; each test's predicates are fresh, so cases never share by accident.
struct Parts {
    Unit unit;
    // Has the same type and gives the same answers as unit, so a binding to it can differ only by
    // its owner.
    Unit otherUnit;
    // The bindings are made from the addresses of this object's units, so the cases take Parts by
    // reference; a copy would carry conditions that still refer to the units of the original.
    ConditionPtr a = Condition::Get(Bind(&unit, &Unit::IsEnemyNear));
    ConditionPtr b = Condition::Get(Bind(&unit, &Unit::IsScared));
    // Both requests of a debug case pass this one stored action, so the action is not what makes
    // them differ.
    DebugAction action = [](const std::string&, bool) {};
};

struct InternCase {
    std::string name;
    // Returns both results together, so both objects are alive when they are compared and a reused
    // address cannot pass for a shared object.
    std::function<std::pair<ConditionPtr, ConditionPtr>(Parts&)> requests;
    // True when both requests must yield one and the same object.
    bool same;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages, not the raw bytes of the struct.
void PrintTo(const InternCase& internCase, std::ostream* out) {
    *out << internCase.name;
}

class ConditionInterning : public ::testing::TestWithParam<InternCase> {};

TEST_P(ConditionInterning, EqualRequestsShareOneObject) {
    // Declared before the results, so it is destroyed after them and the units outlive both
    // returned pointers.
    Parts parts;
    const auto [first, second] = GetParam().requests(parts);

    // Two null results would compare equal and satisfy the cases that expect sharing, so null is
    // ruled out first.
    ASSERT_NE(first, nullptr);
    // Comparing shared pointers compares addresses, so this tests identity and not whether both
    // conditions give the same answer.
    EXPECT_EQ(first == second, GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Condition, ConditionInterning,
    ::testing::Values(
        InternCase{"same_predicate_object",
                   [](Parts&) {
                       const Predicate predicate = [] { return true; };
                       return std::pair{Condition::Get(predicate), Condition::Get(predicate)};
                   },
                   true},
        InternCase{"same_method_same_owner_bound_twice",
                   [](Parts& p) {
                       // Bind runs once per request here, so the match has to come from the owner
                       // and method given to it, not from reusing one stored Predicate.
                       return std::pair{Condition::Get(Bind(&p.unit, &Unit::IsEnemyNear)),
                                        Condition::Get(Bind(&p.unit, &Unit::IsEnemyNear))};
                   },
                   true},
        InternCase{"same_method_two_owners",
                   [](Parts& p) {
                       return std::pair{Condition::Get(Bind(&p.unit, &Unit::IsEnemyNear)),
                                        Condition::Get(Bind(&p.otherUnit, &Unit::IsEnemyNear))};
                   },
                   false},
        InternCase{"two_methods_same_owner",
                   [](Parts& p) {
                       return std::pair{p.a, p.b};
                   },
                   false},
        InternCase{"two_predicates_from_one_lambda",
                   [](Parts&) {
                       const auto lambda = [] { return true; };
                       // Passing the bare lambda gives each request a Predicate of its own. Both
                       // run the same code, yet they count as different, unlike the single
                       // Predicate object in the first case.
                       return std::pair{Condition::Get(lambda), Condition::Get(lambda)};
                   },
                   false},
        InternCase{"and_twice",
                   [](Parts& p) {
                       return std::pair{Condition::And(p.a, p.b), Condition::And(p.a, p.b)};
                   },
                   true},
        InternCase{"and_swapped",
                   [](Parts& p) {
                       // Operand order is part of a composite's identity. Evaluation runs left to
                       // right and may stop early, so swapping the operands can change which
                       // predicates run.
                       return std::pair{Condition::And(p.a, p.b), Condition::And(p.b, p.a)};
                   },
                   false},
        InternCase{"or_against_and",
                   [](Parts& p) {
                       return std::pair{Condition::And(p.a, p.b), Condition::Or(p.a, p.b)};
                   },
                   false},
        InternCase{"or_twice",
                   [](Parts& p) {
                       return std::pair{Condition::Or(p.a, p.b), Condition::Or(p.a, p.b)};
                   },
                   true},
        InternCase{"not_twice",
                   [](Parts& p) {
                       return std::pair{Condition::Not(p.a), Condition::Not(p.a)};
                   },
                   true},
        InternCase{"not_of_the_singletons",
                   [](Parts&) {
                       return std::pair{Condition::Not(Condition::True()), Condition::Not(Condition::True())};
                   },
                   true},
        InternCase{"nested_structure_rebuilt",
                   [](Parts& p) {
                       // Not and And are requested afresh inside each expression, so the outer Or
                       // matches only if its operands are recognised as equal too.
                       return std::pair{Condition::Or(Condition::Not(p.a), Condition::And(p.a, p.b)),
                                        Condition::Or(Condition::Not(p.a), Condition::And(p.a, p.b))};
                   },
                   true},
        InternCase{"debug_same_condition_name_and_action",
                   [](Parts& p) {
                       return std::pair{Condition::Debug(p.a, "near", p.action),
                                        Condition::Debug(p.a, "near", p.action)};
                   },
                   true},
        InternCase{"debug_other_name",
                   [](Parts& p) {
                       return std::pair{Condition::Debug(p.a, "near", p.action),
                                        Condition::Debug(p.a, "far", p.action)};
                   },
                   false},
        InternCase{"debug_without_action_is_always_new",
                   [](Parts& p) {
                       // Condition and name agree here, but without an action given the wrapper is
                       // never shared.
                       return std::pair{Condition::Debug(p.a, "near"), Condition::Debug(p.a, "near")};
                   },
                   false},
        InternCase{"singletons",
                   [](Parts&) {
                       return std::pair{Condition::True(), Condition::True()};
                   },
                   true},
        InternCase{"true_against_false",
                   [](Parts&) {
                       return std::pair{Condition::True(), Condition::False()};
                   },
                   false}),
    [](const auto& info) { return info.param.name; });

TEST(ConditionInterningReset, ResetCacheMakesNewObjectsAndKeepsOldOnesWorking) {
    int calls = 0;
    // Kept in a variable because both Get calls need the same Predicate. Two separate lambdas
    // would give different objects anyway and hide the effect of the reset.
    const Predicate predicate = [&calls] {
        ++calls;
        return true;
    };
    const ConditionPtr before = Condition::Get(predicate);
    const ConditionPtr other = Condition::Get([] { return false; });

    Condition::ResetCache();
    const ConditionPtr after = Condition::Get(predicate);

    EXPECT_NE(before, after);
    EXPECT_TRUE(before->IsTrue());
    EXPECT_TRUE(after->IsTrue());
    // One call comes from each object: neither reuses a result of the other, and neither the
    // requests nor the reset ran the predicate.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Condition::And(before, other), Condition::And(after, other))
        << "composites compare their operands structurally, so the old and new equal predicates meet";
}

struct ShortCircuitCase {
    std::string name;
    // Receives a counting condition that answers true and builds the expression under test around
    // it.
    std::function<ConditionPtr(const ConditionPtr& counted)> make;
    bool result;
    // How often the counted condition must run during a single IsTrue call; 0 means that the left
    // operand alone decided the result.
    int evaluations;
};

void PrintTo(const ShortCircuitCase& shortCircuitCase, std::ostream* out) {
    *out << shortCircuitCase.name;
}

class ConditionEvaluation : public ::testing::TestWithParam<ShortCircuitCase> {};

TEST_P(ConditionEvaluation, StopsAsSoonAsTheResultIsKnown) {
    // The predicate captures this counter by reference, so the expression has to be evaluated
    // before the test body ends.
    int evaluations = 0;
    const ConditionPtr counted = Condition::Get([&evaluations] {
        ++evaluations;
        return true;
    });

    EXPECT_EQ(GetParam().make(counted)->IsTrue(), GetParam().result);
    EXPECT_EQ(evaluations, GetParam().evaluations);
}

// In and_then_or the counted condition runs for the And, whose False operand then makes it false,
// so the Or goes on to its right operand and runs it again. That gives 2 evaluations and shows
// that a result is not remembered within one expression.
INSTANTIATE_TEST_SUITE_P(
    Condition, ConditionEvaluation,
    ::testing::Values(
        ShortCircuitCase{"and_false_first",
                         [](const auto& x) { return Condition::And(Condition::False(), x); }, false, 0},
        ShortCircuitCase{"and_true_first", [](const auto& x) { return Condition::And(Condition::True(), x); },
                         true, 1},
        ShortCircuitCase{"or_true_first", [](const auto& x) { return Condition::Or(Condition::True(), x); },
                         true, 0},
        ShortCircuitCase{"or_false_first", [](const auto& x) { return Condition::Or(Condition::False(), x); },
                         true, 1},
        ShortCircuitCase{"not", [](const auto& x) { return Condition::Not(x); }, false, 1},
        ShortCircuitCase{
            "and_then_or",
            [](const auto& x) { return Condition::Or(Condition::And(x, Condition::False()), x); }, true, 2}),
    [](const auto& info) { return info.param.name; });

// Captures the library's log lines for one test and restores the default sink afterwards.
class ConditionDebugLog : public ::testing::Test {
protected:
    ConditionDebugLog() {
        // The sink captures this and appends to a member, so it must not stay installed beyond the
        // fixture's lifetime.
        Brisko::Fsm::SetLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    // The destructor body runs before the members are destroyed, so the sink is replaced while
    // lines still exists.
    ~ConditionDebugLog() override { Brisko::Fsm::SetLogSink(nullptr); }

    std::vector<std::string> lines;
};

TEST_F(ConditionDebugLog, DefaultActionWritesNameAndResult) {
    bool value = true;
    // The predicate reads value by reference, so changing the variable changes the next answer of
    // the same wrapper without building a new condition.
    const ConditionPtr debug = Condition::Debug(Condition::Get([&value] { return value; }), "enemy near");

    EXPECT_TRUE(debug->IsTrue());
    value = false;
    EXPECT_FALSE(debug->IsTrue());

    EXPECT_THAT(lines, ElementsAre("enemy near - True", "enemy near - False"));
}

TEST_F(ConditionDebugLog, OwnActionReplacesTheLogLine) {
    std::vector<std::pair<std::string, bool>> reports;
    const ConditionPtr debug = Condition::Debug(
        Condition::False(), "",
        [&reports](const std::string& name, bool result) { reports.emplace_back(name, result); });

    EXPECT_FALSE(debug->IsTrue());

    EXPECT_THAT(reports, ElementsAre(std::pair<std::string, bool>{"", false}));
    // An action that ran in addition to the default one would still fill reports correctly; only
    // the empty log proves that it took its place.
    EXPECT_TRUE(lines.empty());
}

TEST_F(ConditionDebugLog, ReportsTwicePerStepInASimpleState) {
    Brisko::Fsm::FSM fsm;
    const auto a = Brisko::Fsm::State::Simple("A", nullptr, nullptr, nullptr);
    // The transition leads back to A but its condition is false, so it stays untaken and every
    // report comes from a plain check.
    fsm.StatesCollection().Add(a, true).Transitions().From(a).To(a).Set(
        Condition::Debug(Condition::False(), "self"));
    fsm.Initialize();

    // A simple state checks its transitions twice before its update when none holds. One Update
    // therefore evaluates the wrapper twice and writes two equal lines.
    fsm.Update();

    EXPECT_THAT(lines, ElementsAre("self - False", "self - False"));
}

TEST_F(ConditionDebugLog, ReplacingTheActionKeepsTheCacheSound) {
    const DebugAction first = [](const std::string&, bool) {};
    const ConditionPtr debug = Condition::Debug(Condition::True(), "x", first);
    // SetDebugAction is called on the concrete type. Casting to a reference throws std::bad_cast
    // if the factory returned anything else, so a wrong type fails the test at once.
    auto& concrete = dynamic_cast<Brisko::Conditions::ConditionDebug&>(*debug);

    // A plain try block is used because the parameter name carried by the error has to be checked
    // as well as its type.
    try {
        concrete.SetDebugAction(nullptr);
        ADD_FAILURE() << "an action is required";
    } catch (const Brisko::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "debugAction");
    }
    int secondCalls = 0;
    concrete.SetDebugAction([&secondCalls](const std::string&, bool) { ++secondCalls; });
    EXPECT_TRUE(debug->IsTrue());
    EXPECT_EQ(secondCalls, 1);
    EXPECT_TRUE(lines.empty());

    // The earlier wrapper was stored for the action first but now runs another one. Returning it
    // here would hand the caller a condition that ignores the requested action.
    const ConditionPtr again = Condition::Debug(Condition::True(), "x", first);
    EXPECT_NE(again, debug) << "the wrapper no longer has the asked-for action";
    // The replacement is itself shared: a further equal request finds it.
    EXPECT_EQ(Condition::Debug(Condition::True(), "x", first), again);
}

TEST(ConditionArguments, AbsentArgumentsAreRejectedByName) {
    const ConditionPtr some = Condition::True();
    Unit unit;
    struct Case {
        std::string name;
        std::function<void()> request;
        // Name of the parameter the error must report. For and_both it is leftCondition, which
        // shows that the left operand is checked before the right one.
        std::string param;
    };
    // The casts give the null pointers a concrete type, which a bare nullptr lacks and from which
    // the template arguments are deduced. An empty std::function and a null function pointer must
    // both count as an absent func, even though each is an object that can be passed on.
    const std::vector<Case> cases{
        {"get_absent", [] { Condition::Get(Predicate{}); }, "func"},
        {"get_empty_function", [] { Condition::Get(std::function<bool()>{}); }, "func"},
        {"get_null_function_pointer", [] { Condition::Get(static_cast<bool (*)()>(nullptr)); }, "func"},
        {"not", [] { Condition::Not(nullptr); }, "condition"},
        {"and_left", [&] { Condition::And(nullptr, some); }, "leftCondition"},
        {"and_right", [&] { Condition::And(some, nullptr); }, "rightCondition"},
        {"and_both", [] { Condition::And(nullptr, nullptr); }, "leftCondition"},
        {"or_left", [&] { Condition::Or(nullptr, some); }, "leftCondition"},
        {"or_right", [&] { Condition::Or(some, nullptr); }, "rightCondition"},
        {"debug", [] { Condition::Debug(nullptr, "name"); }, "condition"},
        {"bind_owner", [] { Bind(static_cast<Unit*>(nullptr), &Unit::IsScared); }, "owner"},
        {"bind_method", [&] { Bind(&unit, static_cast<bool (Unit::*)() const>(nullptr)); }, "method"},
        {"bind_token", [&] { Bind(&unit, &Unit::IsScared, std::weak_ptr<void>{}); }, "lifetime"},
    };
    for (const Case& c : cases) {
        try {
            c.request();
            // Reached only if the request did not throw. An error of another type is not caught
            // here and ends the test with a failure.
            ADD_FAILURE() << c.name << ": expected an error naming " << c.param;
        } catch (const Brisko::ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), c.param) << c.name;
        }
    }
    EXPECT_NE(Condition::Not(some), nullptr) << "failed requests leave the cache usable";
}

}  // namespace
}  // namespace BriskoTests
