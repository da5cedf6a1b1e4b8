/*
 * Turns the detector's in-focus flag into a smooth change of a virtual camera's field of view.
 * Update moves a timer, maps it through the curve and writes the sum of base and offset to the
 * camera.
 */
#include "drone/camera/EnemyFOVController.h"

#include <algorithm>
#include <string>

#include "drone/camera/EnemyCameraDetector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"

namespace Game::Scripts::Drone {

void EnemyFOVController::DescribeFields(engine::FieldTable<EnemyFOVController>& t) {
    t.Field("_camera", &EnemyFOVController::_camera)
        .Field("_detector", &EnemyFOVController::_detector)
        .Field("_curve", &EnemyFOVController::_curve)
        .Field("_curveDX", &EnemyFOVController::_curveDX)
        .Field("dt", &EnemyFOVController::dt);
}

void EnemyFOVController::Start() {
    if (engine::VirtualCamera* camera = _camera.Get()) _startFov = camera->FieldOfView();
    _base = _startFov;
    _lastSet = _startFov;
}

void EnemyFOVController::Update() {
    engine::VirtualCamera* camera = _camera.Get();
    const EnemyCameraDetector* detector = _detector.Get();
    // Written as !(dt > 0) so that a NaN is refused along with zero and negatives, before the
    // division by dt.
    if (camera == nullptr || detector == nullptr || !(dt > 0.0f)) {
        // Said once: the easing is off, not the frame.
        if (!_reported) {
            engine::Log::Error("EnemyFOVController on '" + GetGameObject().Path() +
                               "' needs _camera, _detector and a dt above 0; the field of view stays");
        }
        _reported = true;
        return;
    }
    _timer += detector->IsTargetInFocus() ? DeltaTime() : -DeltaTime();
    // Keeps timer / dt within 0..1, and lets the easing turn back at once when focus changes after
    // a long hold.
    _timer = std::clamp(_timer, 0.0f, dt);
    // With _curveDX -10 and a curve value of 0.5, base 60 shows 55. If the zoom then sets 50, that
    // differs from 55, so 50 becomes the base and the camera shows 45.
    if (camera->FieldOfView() != _lastSet) _base = camera->FieldOfView();
    _lastSet = _base + _curve.Evaluate(_timer / dt) * _curveDX;
    camera->SetFieldOfView(_lastSet);
}

}  // namespace Game::Scripts::Drone
