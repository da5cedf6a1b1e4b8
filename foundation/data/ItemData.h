#pragma once

// The saved ownership of one catalogue item; the base of the drone, machine-gun and rocket entries.

namespace Game::Scripts::Infrastructure {

class ItemData {
public:
    // The item's catalogue ID.
    int ID = 0;
    bool IsPurchased = false;

    friend bool operator==(const ItemData&, const ItemData&) = default;

protected:
    ItemData(int id, bool isPurchased) : ID(id), IsPurchased(isPurchased) {}
};

}  // namespace Game::Scripts::Infrastructure
