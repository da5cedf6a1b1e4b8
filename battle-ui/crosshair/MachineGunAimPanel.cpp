/*
 * Turns one impulse value into offsets from recorded rest positions. OnEnable records where the
 * parts stand, the two impulse methods raise the value, and Update lowers it and places each part
 * anew. OnDisable puts the parts back, so that the next OnEnable records rest positions and not a
 * spread.
 */
#include "battle-ui/crosshair/MachineGunAimPanel.h"

#include <algorithm>
#include <cstddef>

#include "engine/fields/FieldTable.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

namespace {

// A part at the centre has no outward direction and stays where it is.
constexpr float aimPartCentreLength = 0.00001f;

engine::Vector2 OutwardOf(engine::Vector2 rest) {
    const float length = rest.Magnitude();
    return length > aimPartCentreLength ? rest / length : engine::Vector2::zero;
}

}  // namespace

MachineGunAimPanel::MachineGunAimPanel() : Component(engine::Phase::Update) {}

void MachineGunAimPanel::DescribeFields(engine::FieldTable<MachineGunAimPanel>& t) {
    t.Field("aimParts", &MachineGunAimPanel::aimParts).Field("amplitude", &MachineGunAimPanel::amplitude);
}

void MachineGunAimPanel::Impulse() {
    _impulseValue = std::min(_impulseValue + ShotImpulse, 1.0f);
}

void MachineGunAimPanel::MovementImpulse() {
    // Update takes off 0.8 per second against the 1 per second added here, so steady movement
    // opens the crosshair by a net 0.2 per second.
    _impulseValue = std::min(_impulseValue + DeltaTime(), 1.0f);
}

void MachineGunAimPanel::OnEnable() {
    _positions.clear();
    for (const engine::Ref<engine::RectTransform>& part : aimParts) {
        // An empty reference still gets an entry, which keeps both lists matched by index.
        _positions.push_back(part ? part->AnchoredPosition() : engine::Vector2::zero);
    }
}

void MachineGunAimPanel::Update() {
    _impulseValue = std::max(_impulseValue - DecayPerSecond * DeltaTime(), 0.0f);
    const std::size_t count = std::min(aimParts.size(), _positions.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!aimParts[i]) continue;
        const engine::Vector2 rest = _positions[i];
        aimParts[i]->SetAnchoredPosition(rest + OutwardOf(rest) * (_impulseValue * amplitude));
    }
}

void MachineGunAimPanel::OnDisable() {
    const std::size_t count = std::min(aimParts.size(), _positions.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (aimParts[i]) aimParts[i]->SetAnchoredPosition(_positions[i]);
    }
}

}  // namespace Game::UI
