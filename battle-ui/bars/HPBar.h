#pragma once

// One health bar of the battle canvas: its fill is the share of the hit points its target had when the
// bar was set up, and every hit restarts its fade. It destroys itself when its target dies (or, for a
// building, when the building's object goes). After every camera-rig update it moves above its target
// and its alpha follows the fade curve over the seconds since the last hit, normalised by TimeLimit.

#include "engine/core/Component.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class Camera;
class CameraSystem;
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

    // Binds the bar to its target and to the camera rig whose updates move it.
    void SetTarget(Scripts::Building::BuildingController& target, engine::CameraSystem& cameras);
    void SetTarget(Scripts::Units::IDamageble& target, engine::CameraSystem& cameras);
    // fill = actualHp / hit points at set-up; the fade starts again.
    void UpadateHPBar(float actualHp);
    // Places the bar above its target for the main camera's view and advances the fade by a frame; the
    // camera rig calls it.
    void UpdateBar();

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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow(Scripts::Units::IDamageble& target, float startHp, engine::CameraSystem& cameras);
    void Listen();

    engine::Ref<engine::GameObject> targetPosition;
    engine::CameraSystem* _cameras = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::DisposablePtr _afterUpdate;
    float _startHp = 0.0f;
    float _timer = 0.0f;
};

}  // namespace Game::UI
