#pragma once

// One gauge of the lobby: a skinned mesh whose blend shape 0 is the bar, tweened to the weight the lobby
// flow asks for while an item is dragged. The flow sorts the gauges by id.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/tween/TweenHandle.h"
#include "engine/visual/SkinnedMeshRenderer.h"

namespace Game::UI {

class LobbyMeshSlider final : public engine::Component {
public:
    // Added to the target when asked to go over the value.
    static constexpr float SlidersOverValue = 0.5f;
    static constexpr float MoveSeconds = 0.3f;

    static void DescribeFields(engine::FieldTable<LobbyMeshSlider>& t);

    // Tweens the bar from where it stands to value (+ SlidersOverValue when isOverValue), after delay
    // seconds; a running tween stops where it is first.
    void SetParameter(float value, float delay, bool isOverValue);
    float Value() const { return _value; }

    // Sort key.
    int id = 0;
    // The bar; the mesh on the gauge's own object when the content leaves it out.
    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;

protected:
    void Awake() override;

private:
    void Apply(float value);

    float _value = 0.0f;
    engine::TweenHandle _parameterMovementTween;
};

}  // namespace Game::UI
