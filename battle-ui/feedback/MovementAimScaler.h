#pragma once

// Grows the crosshair while the player turns the view and lets it shrink back when the view rests,
// keeping the machine-gun crosshair open while moving.

#include "drone/input/IInput.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"

namespace Game::UI {

class MachineGunAimPanel;

class MovementAimScaler final : public engine::Component {
public:
    // A touch that moved no farther than this in a frame counts as resting, in screen pixels.
    static constexpr float RestingSpeed = 0.01f;

    static void DescribeFields(engine::FieldTable<MovementAimScaler>& t);

    MovementAimScaler();

    void Construct(Scripts::IInput& input);

    // Authored with the content: growth and shrink rates per second, the extra scale at a curve value
    // of 1, the curve over the factor, and the crosshair to keep open (may be empty).
    float IncrementSpeed = 1.0f;
    float DecrimentSpeed = 1.0f;
    float incrementScaleSize = 0.0f;
    engine::AnimationCurve curve;
    engine::Ref<MachineGunAimPanel> aimPanel;

    float ScaleFactor() const { return _scaleFactor; }

protected:
    void Update() override;

private:
    Scripts::IInput* _input = nullptr;
    float _scaleFactor = 0.0f;
};

}  // namespace Game::UI
