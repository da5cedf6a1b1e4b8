#pragma once

// One health bar of the battle canvas: its fill is the share of the hit points its target had when the
// bar was set up, and every hit restarts its fade. It destroys itself when its target dies (or, for a
// building, when the building's object goes). Its placement above the target follows the camera rig.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Game::Scripts::Units {
class IDamageble;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Building {
class BuildingController;
}  // namespace Game::Scripts::Building

namespace Game::UI {

class HPBar final : public engine::Component {
public:
    // Seconds that normalise the fade curve's time.
    static constexpr float TimeLimit = 5.0f;

    static void DescribeFields(engine::FieldTable<HPBar>& t);

    void SetTarget(Scripts::Building::BuildingController& target);
    void SetTarget(Scripts::Units::IDamageble& target);
    // fill = actualHp / hit points at set-up; the fade starts again.
    void UpadateHPBar(float actualHp);

    float StartHp() const { return _startHp; }
    float Timer() const { return _timer; }
    // The object of the target's transform; null before SetTarget and once the target is gone.
    engine::GameObject* Target() const { return targetPosition.Get(); }

    engine::Ref<engine::RectTransform> pointerRectTransform;
    // Height above the target's origin, world units.
    float dy = 1.0f;
    engine::Ref<engine::Image> hp;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::AnimationCurve _curve;

private:
    void Follow(Scripts::Units::IDamageble& target, float startHp);

    engine::Ref<engine::GameObject> targetPosition;
    float _startHp = 0.0f;
    float _timer = 0.0f;
};

}  // namespace Game::UI
