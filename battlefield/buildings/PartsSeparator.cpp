/*
 * A hit enters through DisableParts, which swaps the meshes, drops references to vanished parts
 * and turns the health left into a number of parts to shed. KnockOffNearest then detaches one part
 * per call. Both work on the list filled by Construct, which has to run before the first hit and
 * also supplies the random source.
 */
#include "battlefield/buildings/PartsSeparator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/visual/MeshRenderer.h"

namespace Game::Scripts::Building {

void PartsSeparator::DescribeFields(engine::FieldTable<PartsSeparator>& t) {
    t.Field("mainMesh", &PartsSeparator::mainMesh).Field("brokenMesh", &PartsSeparator::brokenMesh);
}

void PartsSeparator::Construct(std::vector<engine::Collider*> found, engine::Random& random) {
    parts.assign(found.begin(), found.end());
    _random = &random;
}

void PartsSeparator::DisableParts(engine::Vector3 source, float health) {
    if (engine::MeshRenderer* intact = mainMesh.Get()) intact->SetEnabled(false);
    if (engine::MeshRenderer* broken = brokenMesh.Get()) broken->SetEnabled(true);
    // A part destroyed meanwhile (with its scene, by a test) is simply gone.
    std::erase_if(parts, [](const engine::Ref<engine::Collider>& part) { return !part; });
    for (const engine::Ref<engine::Collider>& part : parts) part->GetGameObject().SetActive(true);

    // With 10 parts and health 4 the share is 2.5, so 3 parts go; the next hit counts from the 7
    // left.
    const double share = static_cast<double>(parts.size()) / static_cast<double>(health);
    // The negated test also catches NaN, which zero parts over zero health gives and which must
    // not reach the integer cast below.
    if (!(share > 0.0)) return;
    // A health left near zero makes the share huge: it sheds every part left, never more.
    const double wanted = std::ceil(std::min(share, static_cast<double>(parts.size())));
    for (std::size_t i = 0; i < static_cast<std::size_t>(wanted) && !parts.empty(); ++i)
        KnockOffNearest(source);
}

void PartsSeparator::KnockOffNearest(engine::Vector3 source) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::Ref<engine::Collider>& part : parts) {
        // The list must not be empty here; DisableParts checks that before each call.
        nearest = std::min(nearest, engine::Vector3::Distance(source, part->GetTransform().Position()));
    }
    // Ties go to the earlier part.
    const auto chosen =
        std::find_if(parts.begin(), parts.end(), [&](const engine::Ref<engine::Collider>& part) {
            return engine::Vector3::Distance(source, part->GetTransform().Position()) <= nearest;
        });
    // A source that is not a number matches no distance: the first part goes.
    const auto knocked = chosen != parts.end() ? chosen : parts.begin();
    // Fetched before the erase, which invalidates `knocked`; only the list entry goes, the object
    // stays in the scene.
    engine::GameObject& object = (*knocked)->GetGameObject();
    parts.erase(knocked);

    auto* body = object.GetComponent<engine::Rigidbody>();
    if (body == nullptr) body = &object.AddComponent<engine::Rigidbody>();
    // Forces do not move a kinematic body, so this comes before the push.
    body->SetIsKinematic(false);
    const engine::Vector3 push = _random->InsideUnitSphere();
    const engine::Vector3 spin = _random->InsideUnitSphere();
    // The upward speed change lies between (2 - 1) x 3 = 3 and (2 + 1) x 3 = 9, so a part is
    // always thrown upwards.
    body->AddForce((engine::Vector3::up * UpPush + push) * PushScale, engine::ForceMode::VelocityChange);
    body->AddTorque(spin * PushScale, engine::ForceMode::VelocityChange);
}

}  // namespace Game::Scripts::Building
