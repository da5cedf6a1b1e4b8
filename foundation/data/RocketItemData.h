#pragma once

// The saved ownership of one rocket.

#include "foundation/data/ItemData.h"

namespace Game::Scripts::Infrastructure {

class RocketItemData final : public ItemData {
public:
    RocketItemData(int id, bool isPurchased) : ItemData(id, isPurchased) {}

    friend bool operator==(const RocketItemData&, const RocketItemData&) = default;
};

}  // namespace Game::Scripts::Infrastructure
