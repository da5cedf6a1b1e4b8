#pragma once

// The trigger colliders in the world, in a bounding-volume tree of their own, so a fast solid body is
// swept against the few triggers near its path rather than against the whole world, and not at all when
// no trigger stands on a layer it collides with.

#include <btBulletDynamicsCommon.h>

#include <array>

#include "engine/core/LayerMask.h"
#include "engine/physics/detail/ColliderRecord.h"

namespace engine::physics_detail {

class TriggerTree {
public:
    TriggerTree() = default;
    TriggerTree(const TriggerTree&) = delete;
    TriggerTree& operator=(const TriggerTree&) = delete;

    // A trigger entering the world, at its body's bounds.
    void Insert(ColliderRecord& record);
    // Nothing for a record that is not in the tree.
    void Remove(ColliderRecord& record);
    // Its body's current bounds; nothing for a record that is not in the tree.
    void Update(ColliderRecord& record);

    // The layers at least one trigger in the tree is on.
    LayerMask Layers() const { return layers; }

    // Every trigger whose bounds touch the box.
    template <typename Visit>
    void ForEachInBox(const btVector3& min, const btVector3& max, Visit visit) const {
        if (tree.m_root == nullptr) {
            return;
        }
        struct Collect : btDbvt::ICollide {
            explicit Collect(Visit& visit) : visit(visit) {}
            void Process(const btDbvtNode* leaf) override {
                visit(*static_cast<ColliderRecord*>(leaf->data));
            }
            Visit& visit;
        } collect(visit);
        tree.collideTV(tree.m_root, btDbvtVolume::FromMM(min, max), collect);
    }

private:
    static btDbvtVolume BoundsOf(const ColliderRecord& record);

    btDbvt tree;
    std::array<int, LayerMask::kLayerCount> perLayer{};
    LayerMask layers;
};

}  // namespace engine::physics_detail
