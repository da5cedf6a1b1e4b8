#pragma once

// Everything the weapons can hit: soldiers, vehicles, troop carriers, buildings and exploding props.
// The units registry knows them all by this interface and answers the weapons' target queries with it.

#include "battlefield/units/UnitTypes.h"
#include "engine/core/Disposable.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Game::Scripts::Units {

// Where an object keeps the values that the registry's queries read on every pass, so that a pass reads
// them in place instead of asking through the interface: the live values themselves, never a copy. The
// pointers stay valid for the object's life; a null member is asked through the interface.
struct DamagebleLiveState {
    const Units::Team* team = nullptr;
    // Dead while this flag is set...
    const bool* deadFlag = nullptr;
    // ...or, without a flag, while these hit points are at or below 0.
    const float* hitPoints = nullptr;
};

class IDamageble {
public:
    virtual ~IDamageble() = default;

    // Raised once, when the object dies.
    virtual engine::ReactiveCommand<>& OnDeath() = 0;
    // Raised after a hit with the hit points left.
    virtual engine::ReactiveCommand<float>& OnDamage() = 0;
    // A hit of `damage` points from `sourcePosition`; `isRocket` tells a rocket hit from others.
    virtual void GetDamage(engine::Vector3 sourcePosition, float damage, bool isRocket) = 0;
    // The object's own transform: its position counts for distances, its object's activity for queries.
    virtual engine::Transform& CharacterTransform() = 0;
    // The point of the object's collider closest to fromPos.
    virtual engine::Vector3 CharacterTransform(engine::Vector3 fromPos) = 0;
    virtual Units::Team Team() const = 0;
    // Subscriptions that others tie to this object's life; released when its life ends.
    virtual engine::CompositeDisposable& DeathDisposable() = 0;
    virtual float HP() const = 0;
    virtual void HP(float value) = 0;
    virtual bool IsDead() const = 0;
    // True when the object must be destroyed to end a wave.
    virtual bool IsMissionTarget() const = 0;
    virtual bool IsIgnoreVehicleExplosion() const = 0;
    virtual void IsIgnoreVehicleExplosion(bool value) = 0;
    // Where Team() and IsDead() read from; an implementer that keeps them elsewhere gives nothing.
    virtual DamagebleLiveState LiveState() const { return {}; }
};

}  // namespace Game::Scripts::Units
