#pragma once

// Eases a virtual camera's field of view while an enemy is under the centre of the view: a timer runs
// up to `dt` seconds while one is in focus and back down otherwise, and the field of view is its base
// plus the curve at timer / dt times `_curveDX`. The base is the starting field of view until something
// else (the zoom) sets another, so the easing adds to the zoom instead of undoing it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class VirtualCamera;
}  // namespace engine

namespace Game::Scripts::Drone {

class EnemyCameraDetector;

class EnemyFOVController final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<EnemyFOVController>& t);

    EnemyFOVController() : Component(engine::Phase::Update) {}

    float Timer() const { return _timer; }
    float StartFov() const { return _startFov; }

    // Authored with the scene.
    engine::Ref<engine::VirtualCamera> _camera;
    engine::Ref<EnemyCameraDetector> _detector;
    engine::AnimationCurve _curve;
    // Field-of-view change, degrees, at curve value 1.
    float _curveDX = 0.0f;
    // Seconds to run through the curve; above 0.
    float dt = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float _startFov = 0.0f;
    float _timer = 0.0f;
    // The field of view without the easing, and the value last set: a camera showing another value
    // was set by someone else, and that value is the new base.
    float _base = 0.0f;
    float _lastSet = 0.0f;
    bool _reported = false;
};

}  // namespace Game::Scripts::Drone
