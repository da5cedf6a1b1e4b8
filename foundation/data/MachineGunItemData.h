#pragma once

// The saved ownership of one machine gun.

#include "foundation/data/ItemData.h"

namespace Game::Scripts::Infrastructure {

class MachineGunItemData final : public ItemData {
public:
    MachineGunItemData(int id, bool isPurchased) : ItemData(id, isPurchased) {}

    friend bool operator==(const MachineGunItemData&, const MachineGunItemData&) = default;
};

}  // namespace Game::Scripts::Infrastructure
