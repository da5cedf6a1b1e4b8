/*
 * Compares the pairs that overlapped after the previous update with the current and swept ones,
 * and appends the differences as events. All three lists are sorted and free of duplicates, which
 * lets Update merge them in one pass and IsOverlapping use a binary search. The current list
 * becomes the active one at the end of each update.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Stands in for the head of a list that has run out, so that it never wins the minimum against a
// smaller pair.
constexpr ColliderPair kPastEveryPair{ColliderId{std::numeric_limits<std::uint32_t>::max()},
                                      ColliderId{std::numeric_limits<std::uint32_t>::max()}};

void AssignSortedUnique(std::vector<ColliderPair>& target, const std::vector<ColliderPair>& pairs) {
    target.assign(pairs.begin(), pairs.end());
    std::sort(target.begin(), target.end());
    target.erase(std::unique(target.begin(), target.end()), target.end());
}

// Whether the sorted list's next pair is this one, stepping past it if so.
bool TakeIfNext(const std::vector<ColliderPair>& sorted, std::size_t& next, ColliderPair pair) {
    if (next < sorted.size() && sorted[next] == pair) {
        ++next;
        return true;
    }
    return false;
}

}  // namespace

void TriggerTracker::Update(const std::vector<ColliderPair>& overlapping,
                            const std::vector<ColliderPair>& sweptThrough,
                            std::vector<TriggerEvent>& events) {
    AssignSortedUnique(current, overlapping);
    AssignSortedUnique(swept, sweptThrough);
    // One walk over the three sorted lists visits every pair that was, is or passed, in pair order.
    const auto head = [](const std::vector<ColliderPair>& sorted, std::size_t next) {
        return next < sorted.size() ? sorted[next] : kPastEveryPair;
    };
    std::size_t nextActive = 0;
    std::size_t nextCurrent = 0;
    std::size_t nextSwept = 0;
    while (nextActive < active.size() || nextCurrent < current.size() || nextSwept < swept.size()) {
        // The smallest head is the next pair in order; every list that holds it then steps past
        // it, so it is handled once and the loop moves on.
        const ColliderPair pair =
            std::min({head(active, nextActive), head(current, nextCurrent), head(swept, nextSwept)});
        const bool was = TakeIfNext(active, nextActive, pair);
        const bool is = TakeIfNext(current, nextCurrent, pair);
        TakeIfNext(swept, nextSwept, pair);
        // A pair found only in swept gets Enter and then Exit. One in both active and current gets
        // neither, and one that was active but is no longer current gets just Exit.
        if (!was) {
            events.push_back({TriggerPhase::Enter, pair});
        }
        if (!is) {
            events.push_back({TriggerPhase::Exit, pair});
        }
    }
    // Swapping keeps both buffers allocated; the old active pairs left in current are overwritten
    // by the next Update.
    std::swap(active, current);
}

void TriggerTracker::Forget(ColliderId collider) {
    // Erasing keeps the remaining pairs in order, as the merge and the binary search require.
    std::erase_if(active, [collider](ColliderPair pair) { return pair.Contains(collider); });
}

bool TriggerTracker::IsOverlapping(ColliderPair pair) const {
    return std::binary_search(active.begin(), active.end(), pair);
}

}  // namespace engine
