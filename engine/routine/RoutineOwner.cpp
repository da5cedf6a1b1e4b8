/*
 * Collects the conditions under which a routine may go on, and MayRun tests them together.
 * Conditions never set do not count.
 */
#include "engine/routine/RoutineOwner.h"

namespace engine {

RoutineOwner& RoutineOwner::WatchLife(std::weak_ptr<const void> watched) {
    life = std::move(watched);
    // An empty weak pointer also reads as expired, so this flag tells nothing watched from a life
    // that ended.
    watchesWeakLife = true;
    return *this;
}

RoutineOwner& RoutineOwner::WatchLife(const Object& watched) {
    object = Ref<const Object>(&watched);
    watchesObject = true;
    return *this;
}

RoutineOwner& RoutineOwner::RunWhile(std::function<bool()> query) {
    mayRun = std::move(query);
    return *this;
}

RoutineOwner& RoutineOwner::RunFor(Object& target) {
    runsFor = Ref<Object>(&target);
    return *this;
}

// Lives are tested first, so the query is not called once a watched one has ended.
bool RoutineOwner::MayRun() const {
    if (watchesWeakLife && life.expired()) return false;
    if (watchesObject && !object) return false;
    return !mayRun || mayRun();
}

}  // namespace engine
