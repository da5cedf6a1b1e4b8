/*
 * Checks conditions bound to an owner's method: they read false without a call once the owner or
 * its token is gone, and equal bindings share one cached condition. The tests end an owner's life
 * by resetting a shared pointer, then use the static call counter in Soldier to prove that no dead
 * owner was called. The last test watches the size of a cache of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>

#include "state-machines/Conditions/Condition.h"
#include "state-machines/Conditions/Internal/ConditionSimple.h"
#include "state-machines/Conditions/Internal/ConditionsCache.h"

namespace BriskoTests {
namespace {

using Brisko::Conditions::Bind;
using Brisko::Conditions::Condition;
using Brisko::Conditions::ConditionPtr;

// Counts calls in a static so that a call on a destroyed owner would still be seen (and caught by the
// sanitizers).
class Soldier {
public:
    explicit Soldier(bool near) : _near(near) {}
    bool IsEnemyNear() const {
        ++calls;
        return _near;
    }
    bool IsEnemyFar() const { return !_near; }

    static inline int calls = 0;

private:
    bool _near;
};

class ConditionBoundPredicate : public ::testing::Test {
protected:
    // The counter is static and outlives each test, so it has to be cleared before the next one
    // counts.
    ConditionBoundPredicate() { Soldier::calls = 0; }
};

TEST_F(ConditionBoundPredicate, OwnerGoneMeansFalseWithoutACall) {
    auto soldier = std::make_shared<Soldier>(true);
    const ConditionPtr near = Condition::Get(Bind(soldier, &Soldier::IsEnemyNear));
    EXPECT_TRUE(near->IsTrue());
    // Pointers are compared here: binding the same owner and method again must return the same
    // condition object.
    EXPECT_EQ(near, Condition::Get(Bind(soldier, &Soldier::IsEnemyNear)));

    soldier.reset();

    EXPECT_FALSE(near->IsTrue());
    EXPECT_FALSE(Condition::Not(near)->IsTrue() == near->IsTrue()) << "composites see the plain false";
    // The single call comes from the first IsTrue; neither the lookup nor the checks after the
    // reset add one.
    EXPECT_EQ(Soldier::calls, 1);
}

TEST_F(ConditionBoundPredicate, ExplicitTokenGuardsAPlainOwner) {
    Soldier soldier(true);
    // Only the token's lifetime matters, not its value. The soldier itself stays alive to the end,
    // so the later false can come only from the token.
    auto alive = std::make_shared<int>(0);
    const ConditionPtr near = Condition::Get(Bind(&soldier, &Soldier::IsEnemyNear, alive));
    EXPECT_TRUE(near->IsTrue());

    alive.reset();

    EXPECT_FALSE(near->IsTrue());
    EXPECT_EQ(Soldier::calls, 1);
}

TEST_F(ConditionBoundPredicate, NewOwnerAtADeadOwnersAddressGetsItsOwnCondition) {
    // Both soldiers are built in this buffer, so the second is certain to have the first one's
    // address, which heap allocation would not guarantee.
    alignas(Soldier) unsigned char storage[sizeof(Soldier)];
    // The storage is on the stack, so the deleter may run the destructor but must not free memory.
    const auto destroyOnly = [](Soldier* soldier) { soldier->~Soldier(); };
    std::shared_ptr<Soldier> first(new (storage) Soldier(true), destroyOnly);
    const ConditionPtr firstNear = Condition::Get(Bind(first, &Soldier::IsEnemyNear));
    first.reset();

    std::shared_ptr<Soldier> second(new (storage) Soldier(true), destroyOnly);
    const ConditionPtr secondNear = Condition::Get(Bind(second, &Soldier::IsEnemyNear));

    EXPECT_NE(firstNear, secondNear);
    EXPECT_FALSE(firstNear->IsTrue()) << "the dead owner's condition stays dead";
    EXPECT_TRUE(secondNear->IsTrue());
    EXPECT_EQ(Soldier::calls, 1);
}

TEST_F(ConditionBoundPredicate, IdentityCoversOwnerMethodAndToken) {
    auto soldier = std::make_shared<Soldier>(true);
    Soldier plain(true);

    const ConditionPtr tracked = Condition::Get(Bind(soldier, &Soldier::IsEnemyNear));
    // The raw pointer has the same address and method as the tracked binding, so only the missing
    // token sets them apart.
    EXPECT_NE(tracked, Condition::Get(Bind(soldier.get(), &Soldier::IsEnemyNear)))
        << "with and without a lifetime token are different predicates";
    EXPECT_NE(tracked, Condition::Get(Bind(soldier, &Soldier::IsEnemyFar)));
    EXPECT_EQ(Condition::Get(Bind(&plain, &Soldier::IsEnemyFar)),
              Condition::Get(Bind(&plain, &Soldier::IsEnemyFar)));
}

TEST(ConditionsCache, StaysBoundedWhileOwnersComeAndGo) {
    using Brisko::Conditions::ConditionSimple;
    Brisko::Conditions::ConditionsCache cache;
    const auto keeper = std::make_shared<Soldier>(false);
    cache.Add(std::make_shared<ConditionSimple>(Bind(keeper, &Soldier::IsEnemyNear)));

    std::size_t largest = 0;
    for (int index = 0; index < 1000; ++index) {
        // This owner dies at the end of each pass, leaving its entry dead, while keeper lives
        // through all 1000 passes.
        const auto shortLived = std::make_shared<Soldier>(false);
        cache.Add(std::make_shared<ConditionSimple>(Bind(shortLived, &Soldier::IsEnemyNear)));
        largest = std::max(largest, cache.Count());
    }

    EXPECT_LE(largest, 65u) << "the dead owners' entries are dropped as the table grows";
    ConditionPtr found;
    // Looks the entry up with a fresh binding to the same owner and method, so it is found by
    // identity and not by the object that was added.
    EXPECT_TRUE(cache.TryGet(ConditionSimple::Probe(Bind(keeper, &Soldier::IsEnemyNear)), found))
        << "a live owner's entry stays";
    cache.Reset();
    EXPECT_EQ(cache.Count(), 0u);
}

}  // namespace
}  // namespace BriskoTests
