#pragma once

// The machine-gun crosshair: its parts spread outward from the panel's centre with an impulse that
// every bullet kicks and that decays each frame, so a burst opens the crosshair and a pause closes it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Game::UI {

class MachineGunAimPanel final : public engine::Component {
public:
    // Spread added by one bullet, and lost per second of scaled time.
    static constexpr float ShotImpulse = 0.3f;
    static constexpr float DecayPerSecond = 0.8f;

    MachineGunAimPanel();

    static void DescribeFields(engine::FieldTable<MachineGunAimPanel>& t);

    // Authored with the content: the parts around the centre, and how far a full impulse pushes them.
    std::vector<engine::Ref<engine::RectTransform>> aimParts;
    float amplitude = 0.0f;

    // One bullet: the spread grows by 0.3, up to 1.
    void Impulse();
    // A frame of view movement: the spread grows by the frame time, up to 1.
    void MovementImpulse();
    // The current spread, 0..1.
    float ImpulseValue() const { return _impulseValue; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::vector<engine::Vector2> _positions;
    float _impulseValue = 0.0f;
};

}  // namespace Game::UI
