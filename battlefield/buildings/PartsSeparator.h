#pragma once

// Knocks loose parts off a building with every hit that leaves it standing: the intact mesh gives way to
// the broken one, every part shows, and (parts left / health left) parts, rounded up, fly off, the ones
// nearest the impact first. The weaker the building, the more each hit sheds.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace Game::Scripts::Building {

class PartsSeparator final : public engine::Component {
public:
    // A knocked-off part's push: (up x UpPush + r) x PushScale, spin r' x PushScale, r and r' in the unit
    // ball.
    static constexpr float UpPush = 2.0f;
    static constexpr float PushScale = 3.0f;

    static void DescribeFields(engine::FieldTable<PartsSeparator>& t);

    // `parts`: the building scope's part colliders, in hierarchy order.
    void Construct(std::vector<engine::Collider*> parts, engine::Random& random);

    // Called with the health left, above 0.
    void DisableParts(engine::Vector3 source, float health);

    // The parts still on the building.
    std::size_t PartsLeft() const { return parts.size(); }
    const std::vector<engine::Ref<engine::Collider>>& Parts() const { return parts; }

    engine::Ref<engine::MeshRenderer> mainMesh;
    engine::Ref<engine::MeshRenderer> brokenMesh;

private:
    void KnockOffNearest(engine::Vector3 source);

    std::vector<engine::Ref<engine::Collider>> parts;
    engine::Random* _random = nullptr;
};

}  // namespace Game::Scripts::Building
