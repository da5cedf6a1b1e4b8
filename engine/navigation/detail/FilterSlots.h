#pragma once

// Shares DetourCrowd's 16 query filters among the area masks in use: one filter per distinct mask,
// counted by the agents using it.

#include <array>

#include "engine/navigation/NavigationTypes.h"

namespace engine::navigation_detail {

class FilterSlots {
public:
    static constexpr int kSlotCount = 16;

    // The slot holding mask, taken afresh if none does; throws std::length_error when all hold others.
    int Acquire(NavAreaMask mask);
    void Release(int slot);

private:
    struct Slot {
        NavAreaMask mask;
        int users = 0;
    };
    std::array<Slot, kSlotCount> slots;
};

}  // namespace engine::navigation_detail
