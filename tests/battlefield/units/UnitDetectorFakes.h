#pragma once

// What the weapon and sense tests stand on: a small registry that answers the nearest and area queries
// by the registry's rules over a list of targets, and a target with a spherical body that records its
// hits and dies at 0 hit points.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/IDamageble.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::Scripts::Units::Testing {

struct Hit {
    engine::Vector3 source;
    float damage = 0.0f;
    bool isRocket = false;
};

class FakeTarget final : public engine::Component, public IDamageble {
public:
    FakeTarget(Units::Team team, float hp, float bodyRadius = 0.0f)
        : team(team), hp(hp), bodyRadius(bodyRadius) {}

    engine::ReactiveCommand<>& OnDeath() override { return onDeath; }
    engine::ReactiveCommand<float>& OnDamage() override { return onDamage; }
    void GetDamage(engine::Vector3 sourcePosition, float damage, bool isRocket) override {
        if (failure) {
            throw std::runtime_error(failure);
        }
        if (dead) {
            return;
        }
        hits.push_back({sourcePosition, damage, isRocket});
        hp -= damage;
        onDamage.Execute(hp);
        if (hp <= 0.0f) {
            dead = true;
            onDeath.Execute();
        }
    }
    engine::Transform& CharacterTransform() override { return GetTransform(); }
    // The surface of a ball of bodyRadius around the object; the point itself when inside.
    engine::Vector3 CharacterTransform(engine::Vector3 fromPos) override {
        const engine::Vector3 centre = GetTransform().Position();
        const engine::Vector3 offset = fromPos - centre;
        const float distance = offset.Magnitude();
        if (distance <= bodyRadius) {
            return fromPos;
        }
        return centre + offset * (bodyRadius / distance);
    }
    Units::Team Team() const override { return team; }
    engine::CompositeDisposable& DeathDisposable() override { return deathDisposable; }
    float HP() const override { return hp; }
    void HP(float value) override { hp = value; }
    bool IsDead() const override { return dead; }
    bool IsMissionTarget() const override { return true; }
    bool IsIgnoreVehicleExplosion() const override { return false; }
    void IsIgnoreVehicleExplosion(bool) override {}

    Units::Team team;
    float hp;
    float bodyRadius;
    bool dead = false;
    // Set: every hit throws this text.
    const char* failure = nullptr;
    std::vector<Hit> hits;

private:
    engine::ReactiveCommand<> onDeath;
    engine::ReactiveCommand<float> onDamage;
    engine::CompositeDisposable deathDisposable;
};

// Nearest: alive, active, of the side asked, by transform position, first registered on a tie.
// Area: alive, active, not of the side spared, closest point within range (bounds included).
class FakeUnitsContainer final : public Infrastructure::ILevelUnitsContainer {
public:
    engine::ReactiveCommand<>& OnListChange() override { return onListChange; }
    IDamageble* NearestTarget(Units::Team team, engine::Vector3 pos) override {
        nearestAskedFrom.push_back(pos);
        IDamageble* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (FakeTarget* target : targets) {
            if (!Counts(*target) || target->Team() != team) {
                continue;
            }
            const float distance = engine::Vector3::Distance(target->GetTransform().Position(), pos);
            if (distance < best) {
                best = distance;
                nearest = target;
            }
        }
        return nearest;
    }
    bool IsDefender(Units::Team) const override { return false; }
    float NearestTargetDistance(Units::Team team, engine::Vector3 pos) override {
        IDamageble* nearest = NearestTarget(team, pos);
        return nearest ? engine::Vector3::Distance(nearest->CharacterTransform().Position(), pos)
                       : std::numeric_limits<float>::infinity();
    }
    void AddUnit(UnitController&) override {}
    int NumberOfEnemies() override { return 0; }
    int NumberOfAllies() override { return 0; }
    std::vector<IDamageble*> CurrentDamageTarget(Units::Team team, engine::Vector3 point,
                                                 float range) override {
        std::vector<IDamageble*> found;
        for (FakeTarget* target : targets) {
            if (Counts(*target) && target->Team() != team &&
                engine::Vector3::Distance(target->CharacterTransform(point), point) <= range) {
                found.push_back(target);
            }
        }
        return found;
    }
    float DistanceToClosesetInXZPlane(const engine::Transform&) override {
        return std::numeric_limits<float>::infinity();
    }

    std::vector<FakeTarget*> targets;
    std::vector<engine::Vector3> nearestAskedFrom;

private:
    static bool Counts(FakeTarget& target) {
        return !target.IsDead() && target.GetGameObject().ActiveInHierarchy();
    }

    engine::ReactiveCommand<> onListChange;
};

// A root object built inactive, so components that need injection can be constructed before they wake.
inline engine::GameObject& InactiveRoot(engine::GameObject& root) {
    root.SetActive(false);
    return root;
}

template <class T, class... Dependencies>
T& AddInjected(engine::GameObject& object, Dependencies&... dependencies) {
    T& component = object.AddComponent<T>();
    component.Construct(dependencies...);
    component.MarkInjected();
    return component;
}

}  // namespace Game::Scripts::Units::Testing
