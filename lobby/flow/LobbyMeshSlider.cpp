/*
 * Moves one gauge's bar by tweening a stored value and copying each step to blend shape 0 of a
 * skinned mesh. Awake finds the mesh, SetParameter starts a move and Apply receives its steps.
 */
#include "lobby/flow/LobbyMeshSlider.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "engine/tween/Tween.h"

namespace Game::UI {

void LobbyMeshSlider::DescribeFields(engine::FieldTable<LobbyMeshSlider>& t) {
    t.Field("id", &LobbyMeshSlider::id).Field("_skinnedMeshRenderer", &LobbyMeshSlider::_skinnedMeshRenderer);
}

void LobbyMeshSlider::Awake() {
    if (!_skinnedMeshRenderer) _skinnedMeshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
    // Both faults are only logged; Apply repeats the checks, so the gauge runs without a visible
    // bar.
    if (!_skinnedMeshRenderer) {
        engine::Log::Error("LobbyMeshSlider on '" + GetGameObject().Path() +
                           "' has no skinned mesh, so its gauge shows nothing");
    } else if (_skinnedMeshRenderer->BlendShapeCount() == 0) {
        engine::Log::Error("LobbyMeshSlider on '" + GetGameObject().Path() +
                           "': its skinned mesh has no blend shape, so its gauge shows nothing");
    }
}

void LobbyMeshSlider::SetParameter(float value, float delay, bool isOverValue) {
    // Stopped first so that two tweens never write the value together.
    _parameterMovementTween.Kill();
    const float target = value + (isOverValue ? SlidersOverValue : 0.0f);
    _parameterMovementTween =
        engine::Tween::To([this] { return _value; }, [this](float step) { Apply(step); }, target, MoveSeconds)
            .SetDelay(delay)
            .SetTarget(*this);
}

void LobbyMeshSlider::Apply(float value) {
    // Stored even without a usable mesh, so Value() and the next tween's start stay correct.
    _value = value;
    if (_skinnedMeshRenderer && _skinnedMeshRenderer->BlendShapeCount() > 0) {
        _skinnedMeshRenderer->SetBlendShapeWeight(0, value);
    }
}

}  // namespace Game::UI
