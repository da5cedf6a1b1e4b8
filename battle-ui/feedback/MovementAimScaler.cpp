#include "battle-ui/feedback/MovementAimScaler.h"

#include <algorithm>

#include "battle-ui/crosshair/MachineGunAimPanel.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/input/Input.h"

namespace Game::UI {

void MovementAimScaler::DescribeFields(engine::FieldTable<MovementAimScaler>& t) {
    t.Field("IncrementSpeed", &MovementAimScaler::IncrementSpeed)
        .Field("DecrimentSpeed", &MovementAimScaler::DecrimentSpeed)
        .Field("incrementScaleSize", &MovementAimScaler::incrementScaleSize)
        .Field("curve", &MovementAimScaler::curve)
        .Field("aimPanel", &MovementAimScaler::aimPanel);
}

MovementAimScaler::MovementAimScaler() : Component(engine::Phase::Update) {}

void MovementAimScaler::Construct(engine::Input& input) {
    _input = &input;
}

float MovementAimScaler::TouchSpeed() const {
    if (_input == nullptr) return 0.0f;
    float farthest = 0.0f;
    for (const engine::Touch& touch : _input->Touches()) {
        farthest = std::max(farthest, touch.deltaPosition.Magnitude());
    }
    return farthest;
}

void MovementAimScaler::Update() {
    if (TouchSpeed() > RestingSpeed) {
        _scaleFactor += DeltaTime() * IncrementSpeed;
        if (MachineGunAimPanel* panel = aimPanel.Get()) panel->MovementImpulse();
    } else {
        _scaleFactor -= DeltaTime() * DecrimentSpeed;
    }
    _scaleFactor = std::clamp(_scaleFactor, 0.0f, 1.0f);
    GetTransform().SetLocalScale(engine::Vector3::one *
                                 (1.0f + curve.Evaluate(_scaleFactor) * incrementScaleSize));
}

}  // namespace Game::UI
