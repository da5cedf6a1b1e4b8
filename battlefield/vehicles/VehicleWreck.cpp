/*
 * Turns a dying vehicle into its wreck in one call and keeps no state of its own: whatever it
 * needs arrives in Parts. The models are swapped before the parts are thrown, because the throw
 * collects rigid bodies from active objects and the wreck is switched on by the swap. When there
 * is no wreck, the blast, the stilled body and the sounds still follow.
 */
#include "battlefield/vehicles/VehicleWreck.h"

#include <exception>
#include <string>

#include "battlefield/units/IDamageble.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/sound/ISoundController.h"

namespace Game::Scripts::Units {

void VehicleWreck::Explode(const Parts& parts, const std::vector<engine::Ref<engine::GameObject>>& states,
                           const engine::SoundRef& explosionSound, float torque) {
    UnitController& unit = *parts.unit;
    parts.effects->ExplosionEffect();
    SwapModels(unit, states);
    Blast(parts);
    // SwapModels returns no result, so the size is tested again here; a short list gives a null
    // wreck, which ThrowParts skips.
    ThrowParts(parts, states.size() > 1 ? states[1].Get() : nullptr, torque);
    if (auto* body = unit.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    // The wreck's parts start inside the vehicle's hull; a still, solid hull would press them into the
    // ground instead of letting them fly off.
    if (auto* hull = unit.GetComponent<engine::Collider>()) hull->SetEnabled(false);
    parts.sounds->PlayEnemyCarDeathSound();
    parts.sounds->ExploreSound(unit.GetTransform().Position(), explosionSound);
}

void VehicleWreck::SwapModels(const UnitController& unit,
                              const std::vector<engine::Ref<engine::GameObject>>& states) {
    if (states.size() < 2 || !states[0] || !states[1]) {
        engine::Log::Error("Vehicle '" + unit.GetGameObject().Path() +
                           "': states needs the intact model and the wreck; no wreck is shown");
        return;
    }
    // The intact model goes off first, so the two models are not active together.
    states[0]->SetActive(false);
    states[1]->SetActive(true);
    // Lifted out of the vehicle, so the wreck stays when the vehicle's object is removed.
    states[1]->GetTransform().SetParent(nullptr, true);
}

void VehicleWreck::Blast(const Parts& parts) {
    UnitDetector& detector = *parts.detector;
    // The radius has to be set before the targets are read below. It is not put back here, so the
    // detector keeps BlastRadius afterwards.
    detector.UpdateRadius(BlastRadius);
    const engine::Vector3 source = parts.unit->GetTransform().Position();
    // Each hit may kill and so nest other deaths; the list was taken before any of them.
    for (IDamageble* target : detector.CurrentDamageTargets(Team::Neutral)) {
        // The try sits inside the loop so that one failing target is logged and the remaining ones
        // still take their damage.
        try {
            if (target->IsIgnoreVehicleExplosion()) continue;
            // The damage is flat: a target at the edge of the radius is dealt the same 30 as one
            // beside the vehicle.
            target->GetDamage(source, BlastDamage, false);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string(FailedTargetMessage) + ": the wreck blast of '" +
                               parts.unit->GetGameObject().Path() + "' failed on a target: " + error.what());
        }
    }
}

void VehicleWreck::ThrowParts(const Parts& parts, engine::GameObject* wreck, float torque) {
    if (!wreck) return;
    // -1 marks a missing layer. That costs only the layer change; the parts are thrown all the
    // same.
    const int layer = parts.layers->Has(PartsLayer) ? parts.layers->NameToLayer(PartsLayer) : -1;
    if (layer < 0) {
        engine::Log::Error(std::string("Vehicle '") + parts.unit->GetGameObject().Path() +
                           "': no layer named " + PartsLayer + "; the wreck's parts keep their layers");
    }
    engine::Random& random = *parts.random;
    for (engine::Rigidbody* body : wreck->GetComponentsInChildren<engine::Rigidbody>(false)) {
        if (layer >= 0) body->GetGameObject().SetLayer(layer);
        // Both velocities are cleared first, so the throw depends only on the push and spin given
        // below.
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
        // For example, a random point (0.3, -0.5, 0.1) gives (0.3, 1.5, 0.1) x 10 = (3, 15, 1).
        // The random y is never below -1, so the upward speed stays between 10 and 30.
        // VelocityChange ignores mass, so heavy and light parts fly alike.
        body->AddForce((engine::Vector3::up * PartsLift + random.InsideUnitSphere()) * PartsPush,
                       engine::ForceMode::VelocityChange);
        body->AddTorque(random.InsideUnitSphere() * torque, engine::ForceMode::VelocityChange);
    }
}

}  // namespace Game::Scripts::Units
