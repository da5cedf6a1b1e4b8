#pragma once

// Fear of the drone's fire: every impact within ScaringDistance of the soldier, in whatever state,
// frightens it for RunningTime seconds. Entered, it runs (or crawls) straight away from the last impact
// in a rolled style, faster or slower, and then holds that style's pose until the fear ends.

#include "battlefield/units/UnitTypes.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/shared/HitData.h"
#include "state-machines/Fsm/State.h"

namespace engine {
class NavMeshAgent;
class Random;
}  // namespace engine

namespace Game::Scripts::Units {
class UnitAnimationController;
class UnitController;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Units::States {

class RunningFromDangerState final : public Brisko::Fsm::State {
public:
    static constexpr float RunningTime = 6.0f;
    static constexpr float ScaringDistance = 10.0f;
    // The flight's speed factors: fast for Scary and Sitting, slow for Crawl.
    static constexpr float RunFactor = 2.0f;
    static constexpr float CrawlFactor = 0.5f;

    // A roll of 0..99: 10 % Scary, 30 % Crawl, 60 % Sitting.
    static constexpr AnimationSeed StyleForRoll(int roll) {
        if (roll < 10) return AnimationSeed::Scary;
        if (roll < 40) return AnimationSeed::Crawl;
        return AnimationSeed::Sitting;
    }
    static constexpr float SpeedFactorOf(AnimationSeed style) {
        return style == AnimationSeed::Crawl ? CrawlFactor : RunFactor;
    }

    RunningFromDangerState(UnitController& controller, engine::ReactiveCommand<Drone::HitData>& onPlayerHit,
                           engine::NavMeshAgent& agent, UnitAnimationController& animationController,
                           engine::Random& random);
    ~RunningFromDangerState() override;

    bool IsScary() const;
    // The OnPlayerHit handler: an impact closer than ScaringDistance renews the fear.
    void UpdateScaryCenter(const Drone::HitData& scaryEpicenter);
    // From the unit, straight away from the last impact, 2 to 3 times its horizontal distance from it.
    engine::Vector3 PointToMove();
    // Horizontal, from the last impact towards the unit.
    engine::Vector3 Direction() const;

    // The style of the current (or last) flight.
    AnimationSeed Style() const { return _seed; }
    engine::Vector3 LastScaryCenter() const { return _lastScaryCenter; }

    // Drawn from 0 to 100 at each frightening impact.
    float Seed = 0.0f;

protected:
    void OnEnable() override;
    bool OnUpdate() override;
    void OnDisable() override;

private:
    double Now() const;

    engine::Ref<UnitController> _controller;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<UnitAnimationController> _animationController;
    engine::Random* _random;
    engine::DisposablePtr _hitSubscription;
    bool _hasImpact = false;
    double _enteringTime = 0.0;
    engine::Vector3 _lastScaryCenter;
    AnimationSeed _seed = AnimationSeed::Common;
};

}  // namespace Game::Scripts::Units::States
