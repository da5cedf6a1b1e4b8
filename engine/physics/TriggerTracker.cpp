#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace engine {
namespace {

void SortUnique(std::vector<ColliderPair>& pairs) {
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

bool Has(const std::vector<ColliderPair>& sorted, ColliderPair pair) {
    return std::binary_search(sorted.begin(), sorted.end(), pair);
}

}  // namespace

void TriggerTracker::Update(std::vector<ColliderPair> overlapping, std::vector<ColliderPair> sweptThrough,
                            std::vector<TriggerEvent>& events) {
    SortUnique(overlapping);
    SortUnique(sweptThrough);
    std::vector<ColliderPair> all = active;
    all.insert(all.end(), overlapping.begin(), overlapping.end());
    all.insert(all.end(), sweptThrough.begin(), sweptThrough.end());
    SortUnique(all);
    for (const ColliderPair pair : all) {
        const bool was = Has(active, pair);
        const bool is = Has(overlapping, pair);
        if (!was) {
            events.push_back({TriggerPhase::Enter, pair});
        }
        if (!is) {
            events.push_back({TriggerPhase::Exit, pair});
        }
    }
    active = std::move(overlapping);
}

void TriggerTracker::Forget(ColliderId collider) {
    std::erase_if(active, [collider](ColliderPair pair) { return pair.Contains(collider); });
}

bool TriggerTracker::IsOverlapping(ColliderPair pair) const {
    return Has(active, pair);
}

}  // namespace engine
