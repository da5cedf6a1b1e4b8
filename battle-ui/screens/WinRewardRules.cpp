/*
 * Works out the win screen's numbers from plain arguments, with nothing kept between calls.
 * CalculateDroneProgress settles the bar's run, the label, the bounce and the drone change in one
 * result, so they stem from the same two unlock levels. The helpers for phase, amount, label and
 * drone id bound their results, so odd input still gives a usable value.
 */
#include "battle-ui/screens/WinRewardRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/data/MoneyArithmetic.h"

namespace Game::UI {

DroneProgress CalculateDroneProgress(int levelWon, std::span<const int> levels) {
    DroneProgress result;
    if (levels.empty()) {
        result.progress = result.runFrom = 1.0f;
        result.hidePercent = true;
        return result;
    }
    const int n = static_cast<int>(levels.size());
    const auto firstAbove =
        std::find_if(levels.begin(), levels.end(), [levelWon](int at) { return at > levelWon; });
    const bool noneAbove = firstAbove == levels.end();
    // Content opens the first free drone at level 0, so the index before the first one above is never
    // negative there; other content starts from the first.
    result.reachedIndex = noneAbove ? n - 1 : std::max(0, static_cast<int>(firstAbove - levels.begin()) - 1);
    result.nextLevel = noneAbove ? levels[n - 1] : *firstAbove;
    const int reached = levels[result.reachedIndex];
    const float span = static_cast<float>(result.nextLevel) - static_cast<float>(reached);
    // With no level above, reached and next are the same last entry, so the span is 0 and must not
    // be divided by.
    if (span <= 0.0f) {
        result.hidePercent = true;
        result.progress = 1.0f;
    } else {
        // The won level counts as finished, hence the + 1: with levels 0, 3, 7 and levelWon 4 this
        // is (4 + 1 - 3) / 4 = 0.5.
        const float p = (static_cast<float>(levelWon) + 1.0f - static_cast<float>(reached)) / span;
        result.progress = std::clamp(p, 0.0f, 1.0f);
    }
    result.runFrom = result.nextLevel < levelWon ? result.progress : 0.0f;
    result.bounceBar = levelWon >= result.nextLevel;
    result.advanceDrone = levelWon + 1 >= result.nextLevel;
    return result;
}

const CoefficientPair* CoefficientAt(std::span<const CoefficientPair> pairs, float angle) {
    for (const CoefficientPair& pair : pairs) {
        if (pair.range.y * 180.0f > angle) return &pair;
    }
    return nullptr;
}

float NeedlePhase(double seconds, float period) {
    // Written as a negated test so that a NaN period is refused too.
    if (!(period > 0.0f) || !std::isfinite(seconds)) return 0.0f;
    const double u = std::fmod(seconds, static_cast<double>(period)) / period;
    return static_cast<float>(std::clamp(u, 0.0, 1.0));
}

int RewardAmount(int defaultReward, int multiplier) {
    return Scripts::Infrastructure::ClampToMoney(static_cast<std::int64_t>(defaultReward) * multiplier);
}

std::string PercentLabel(float value) {
    // The bound keeps lround within range; NaN passes through clamp and becomes 0 below.
    const float percent = std::clamp(value * 100.0f, -1.0e9f, 1.0e9f);
    return std::to_string(static_cast<long long>(std::lround(std::isfinite(percent) ? percent : 0.0f))) + "%";
}

int AdvancedDroneId(int currentDroneId, int configuredDrones) {
    // Widened so that + 1 can't overflow. With 5 drones, id 4 stays 4.
    const std::int64_t raised = static_cast<std::int64_t>(currentDroneId) + 1;
    return static_cast<int>(std::min<std::int64_t>(raised, std::max(0, configuredDrones - 1)));
}

}  // namespace Game::UI
