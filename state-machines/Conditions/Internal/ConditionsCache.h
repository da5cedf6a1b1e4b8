#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "state-machines/Conditions/Internal/CachedCondition.h"

namespace Brisko::Conditions {

// The interning table of the condition factory: every entry maps a condition to itself, compared
// structurally. Entries whose predicate owners are gone are dropped in sweeps that run as the table grows.
class ConditionsCache {
public:
    // Finds the stored condition equal to the probe; the probe itself is never stored.
    bool TryGet(const CachedCondition& tmpForCompare, ConditionPtr& result) const;

    // Stores the condition unless an equal one is already stored; returns the stored one.
    ConditionPtr Add(std::shared_ptr<CachedCondition> condition);

    void Reset();

    std::size_t Count() const noexcept { return _dictionary.size(); }

private:
    // The hash is taken once, when the key is made, so a key never moves between buckets.
    struct Key {
        std::uint32_t hash;
        const CachedCondition* condition;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept { return key.hash; }
    };
    struct KeyEqual {
        bool operator()(const Key& left, const Key& right) const {
            return left.condition->Equals(right.condition);
        }
    };

    static constexpr std::size_t FirstSweepSize = 64;

    void SweepExpired();

    std::unordered_map<Key, std::shared_ptr<CachedCondition>, KeyHash, KeyEqual> _dictionary;
    std::size_t _sweepAt = FirstSweepSize;
};

}  // namespace Brisko::Conditions
