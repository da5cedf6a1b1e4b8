#pragma once

// The saved ownership of one drone, with the rewarded ads watched toward unlocking it.

#include "foundation/data/ItemData.h"

namespace Game::Scripts::Infrastructure {

class DroneItemData final : public ItemData {
public:
    DroneItemData(int id, bool isPurchased, int seenCountAds)
        : ItemData(id, isPurchased), SeenCountAds(seenCountAds) {}

    int SeenCountAds = 0;

    friend bool operator==(const DroneItemData&, const DroneItemData&) = default;
};

}  // namespace Game::Scripts::Infrastructure
