/*
 * Finds the last list position whose unlock level is reached and the first whose level is not,
 * then turns the gap between the two levels into a first level and a cell count.
 */
#include "lobby/progression/ProgressionRange.h"

#include <algorithm>
#include <stdexcept>

namespace Game::UI {

ProgressionRange ProgressionRange::For(const std::vector<int>& rewardLevels, int level) {
    if (rewardLevels.empty()) throw std::invalid_argument("ProgressionRange: there is no free drone");
    const int count = static_cast<int>(rewardLevels.size());
    ProgressionRange range;
    // Unlock levels 0, 5, 12 at level 7 give start 1, next 2, first 5 and 7 cells, levels 5 to 11.
    // When none is reached, start keeps its default 0.
    for (int k = count - 1; k >= 0; --k) {
        if (rewardLevels[static_cast<std::size_t>(k)] <= level) {
            range.start = k;
            break;
        }
    }
    range.next = -1;
    for (int k = 0; k < count; ++k) {
        if (rewardLevels[static_cast<std::size_t>(k)] > level) {
            range.next = k;
            break;
        }
    }
    // With all reached in a rising list, next falls back onto start and the span is 0.
    if (range.next < 0) range.next = std::min(range.start + 1, count - 1);
    range.first = rewardLevels[static_cast<std::size_t>(range.start)];
    // In 64 bits: two authored levels far apart must not wrap into a small positive count.
    const long long span =
        static_cast<long long>(rewardLevels[static_cast<std::size_t>(range.next)]) - range.first;
    // The cap keeps the cast within int.
    range.cellCount = span > 0 ? static_cast<int>(std::min<long long>(span, 1LL << 30)) : 0;
    return range;
}

}  // namespace Game::UI
