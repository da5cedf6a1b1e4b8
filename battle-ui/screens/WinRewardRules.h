#pragma once

// The win screen's numbers: progress towards the next free drone, the needle's sector, and the paid
// reward. Pure, so the level and reward tables are tested directly.

#include <span>
#include <string>
#include <vector>

#include "engine/fields/FieldTable.h"
#include "engine/math/Vector2.h"

namespace Game::UI {

// One sector of the multiplier needle: `range.y` is the sector's upper end as a fraction of the half
// turn; pairs are tried in order.
struct CoefficientPair {
    engine::Vector2 range;
    int coefficient = 1;

    static void DescribeFields(engine::FieldTable<CoefficientPair>& t) {
        t.Field("range", &CoefficientPair::range).Field("coefficient", &CoefficientPair::coefficient);
    }
};

struct DroneProgress {
    // Index in the free drones' unlock levels of the last one reached, and the next one's level.
    int reachedIndex = 0;
    int nextLevel = 0;
    // The bar runs from `runFrom` to `progress` (0..1).
    float runFrom = 0.0f;
    float progress = 0.0f;
    // No free drone is left to reach.
    bool hidePercent = false;
    // The bar scales back to full size when its run ends.
    bool bounceBar = false;
    // The player's CurrentDroneID goes up by one (up to the last configured drone).
    bool advanceDrone = false;
};

// `levelWon` counts from 0; `rewardLevels` are the free drones' unlock levels in configuration order
// (ascending, the first 0). Without any it reports a full bar and nothing to reach.
DroneProgress CalculateDroneProgress(int levelWon, std::span<const int> rewardLevels);

// The first pair whose upper end x 180 is strictly above `angle`; null when none is.
const CoefficientPair* CoefficientAt(std::span<const CoefficientPair> pairs, float angle);

// The swing's phase u (0..1) at `seconds` of game time; the needle's angle is curve(u) x 180.
float NeedlePhase(double seconds, float period);

// The amount paid: reward x multiplier in 64 bits, saturated to the money range.
int RewardAmount(int defaultReward, int multiplier);

// The percent label: the value x 100 rounded, then "%".
std::string PercentLabel(float value);

// The id of the drone the player has once the next free one is reached.
int AdvancedDroneId(int currentDroneId, int configuredDrones);

}  // namespace Game::UI
