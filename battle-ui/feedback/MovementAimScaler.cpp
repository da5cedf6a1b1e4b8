/*
 * Integrates touch movement into a factor from 0 to 1 and scales its own transform by a curve over
 * that factor. Update does the whole work each frame: it reads the input, moves the factor up or
 * down, and passes movement on to the linked crosshair panel. Until Construct has run, the view
 * counts as resting.
 */
#include "battle-ui/feedback/MovementAimScaler.h"

#include <algorithm>

#include "battle-ui/crosshair/MachineGunAimPanel.h"
#include "drone/input/IInput.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"

namespace Game::UI {

void MovementAimScaler::DescribeFields(engine::FieldTable<MovementAimScaler>& t) {
    t.Field("IncrementSpeed", &MovementAimScaler::IncrementSpeed)
        .Field("DecrimentSpeed", &MovementAimScaler::DecrimentSpeed)
        .Field("incrementScaleSize", &MovementAimScaler::incrementScaleSize)
        .Field("curve", &MovementAimScaler::curve)
        .Field("aimPanel", &MovementAimScaler::aimPanel);
}

MovementAimScaler::MovementAimScaler() : Component(engine::Phase::Update) {}

void MovementAimScaler::Construct(Scripts::IInput& input) {
    _input = &input;
}

void MovementAimScaler::Update() {
    // The drone's input service: the touch that moved farthest, and nothing while a lock holds it.
    const float speed = _input != nullptr ? _input->TouchVelocity().Magnitude() : 0.0f;
    if (speed > RestingSpeed) {
        _scaleFactor += DeltaTime() * IncrementSpeed;
        if (MachineGunAimPanel* panel = aimPanel.Get()) panel->MovementImpulse();
    } else {
        _scaleFactor -= DeltaTime() * DecrimentSpeed;
    }
    // Without the clamp a long rest would pile up a negative factor that new movement must first
    // make good.
    _scaleFactor = std::clamp(_scaleFactor, 0.0f, 1.0f);
    // A curve value of 0.5 with an extra size of 0.2 gives a scale of 1.1.
    GetTransform().SetLocalScale(engine::Vector3::one *
                                 (1.0f + curve.Evaluate(_scaleFactor) * incrementScaleSize));
}

}  // namespace Game::UI
