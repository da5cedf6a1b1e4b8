/*
 * Keeps each trigger in the tree as a leaf whose data is its record, with a per-layer count beside
 * it. The layer mask changes only when a count leaves or returns to zero. The leaf pointer in the
 * record marks membership, so Remove and Update do nothing without it.
 */
#include "engine/physics/detail/TriggerTree.h"

namespace engine::physics_detail {

btDbvtVolume TriggerTree::BoundsOf(const ColliderRecord& record) {
    btVector3 min;
    btVector3 max;
    record.body->getCollisionShape()->getAabb(record.body->getWorldTransform(), min, max);
    return btDbvtVolume::FromMM(min, max);
}

void TriggerTree::Insert(ColliderRecord& record) {
    record.triggerLeaf = tree.insert(BoundsOf(record), &record);
    // The layer it is counted under: a layer change reaches the record before it leaves the tree.
    record.triggerLayer = record.layer;
    if (perLayer[record.triggerLayer]++ == 0) {
        layers = layers | LayerMask::FromLayer(record.triggerLayer);
    }
}

void TriggerTree::Remove(ColliderRecord& record) {
    if (record.triggerLeaf == nullptr) {
        return;
    }
    tree.remove(record.triggerLeaf);
    record.triggerLeaf = nullptr;
    // With two triggers on layer 3, the first removal leaves a count of 1 and the bit set; the
    // second clears it.
    if (--perLayer[record.triggerLayer] == 0) {
        layers = layers & ~LayerMask::FromLayer(record.triggerLayer);
    }
    record.triggerLayer = -1;
}

void TriggerTree::Update(ColliderRecord& record) {
    if (record.triggerLeaf != nullptr) {
        btDbvtVolume bounds = BoundsOf(record);
        tree.update(record.triggerLeaf, bounds);
    }
}

}  // namespace engine::physics_detail
