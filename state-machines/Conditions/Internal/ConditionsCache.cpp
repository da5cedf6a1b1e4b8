/*
 * Looks up and stores conditions by structural equality; each key points to the condition that its
 * own entry keeps alive.
 */
#include "state-machines/Conditions/Internal/ConditionsCache.h"

#include <algorithm>
#include <utility>

namespace Brisko::Conditions {

bool ConditionsCache::TryGet(const CachedCondition& tmpForCompare, ConditionPtr& result) const {
    const auto found = _dictionary.find(Key{tmpForCompare.Hash(), &tmpForCompare});
    if (found == _dictionary.end()) {
        result = nullptr;
        return false;
    }
    result = found->second;
    return true;
}

ConditionPtr ConditionsCache::Add(std::shared_ptr<CachedCondition> condition) {
    if (_dictionary.size() >= _sweepAt) {
        SweepExpired();
    }
    // The key is made before the pointer is moved away. If an equal condition is already stored,
    // try_emplace keeps that entry and its pointer is returned.
    const Key key{condition->Hash(), condition.get()};
    return _dictionary.try_emplace(key, std::move(condition)).first->second;
}

void ConditionsCache::Reset() {
    _dictionary.clear();
    _sweepAt = FirstSweepSize;
}

// Growth-triggered, so the sweeps cost a constant amount per insertion on average.
void ConditionsCache::SweepExpired() {
    std::erase_if(_dictionary, [](const auto& entry) { return entry.second->IsExpired(); });
    // With 100 entries left the next sweep waits for 200; with 20 left it waits for 64.
    _sweepAt = std::max(FirstSweepSize, 2 * _dictionary.size());
}

}  // namespace Brisko::Conditions
