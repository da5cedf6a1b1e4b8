/*
 * Hands out filter slots by area mask and counts their users, so agents with equal masks share one
 * slot and each Acquire needs one Release.
 */
#include "engine/navigation/detail/FilterSlots.h"

#include <stdexcept>

namespace engine::navigation_detail {

int FilterSlots::Acquire(NavAreaMask mask) {
    int freeSlot = -1;
    for (int i = 0; i < kSlotCount; ++i) {
        // A released slot keeps its old mask, so the user count decides whether it is in use.
        if (slots[i].users > 0 && slots[i].mask == mask) {
            ++slots[i].users;
            return i;
        }
        // The scan goes on after a free slot is found, because a later slot may already hold this
        // mask.
        if (slots[i].users == 0 && freeSlot < 0) {
            freeSlot = i;
        }
    }
    if (freeSlot < 0) {
        throw std::length_error(
            "NavCrowd: agents already use 16 different area masks, the most DetourCrowd filters");
    }
    slots[freeSlot] = {mask, 1};
    return freeSlot;
}

void FilterSlots::Release(int slot) {
    if (slot >= 0 && slot < kSlotCount && slots[slot].users > 0) {
        --slots[slot].users;
    }
}

}  // namespace engine::navigation_detail
