/*
 * Drives a health bar from its target's events and from the camera's updates. Both SetTarget
 * overloads go through Follow, which records the starting hit points, subscribes to damage and
 * death, and begins listening to the camera system if the bar is active. Damage changes the fill
 * and resets the timer, while UpdateBar moves the bar and advances the fade. Disabling the bar
 * stops both the movement and the timer, since UpdateBar is no longer called.
 */
#include "battle-ui/bars/HPBar.h"

#include "battlefield/buildings/BuildingController.h"
#include "battlefield/units/IDamageble.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

void HPBar::DescribeFields(engine::FieldTable<HPBar>& t) {
    t.Field("pointerRectTransform", &HPBar::pointerRectTransform)
        .Field("dy", &HPBar::dy)
        .Field("hp", &HPBar::hp)
        .Field("canvasGroup", &HPBar::_canvasGroup)
        .Field("curve", &HPBar::_curve);
}

void HPBar::SetTarget(Scripts::Building::BuildingController& target, engine::CameraSystem& cameras) {
    Follow(target, target.health, cameras);
    // A building's object can also go without the death event that Follow handles, so its
    // destruction is a second trigger for removing the bar.
    target.OnObjectDestroy().First().Subscribe(*this, [this] { engine::Destroy(GetGameObject()); });
}

void HPBar::SetTarget(Scripts::Units::IDamageble& target, engine::CameraSystem& cameras) {
    Follow(target, target.HP(), cameras);
    target.OnDeath().First().Subscribe(*this, [this] { engine::Destroy(GetGameObject()); });
}

void HPBar::Follow(Scripts::Units::IDamageble& target, float startHp, engine::CameraSystem& cameras) {
    _startHp = startHp;
    target.OnDeath().Subscribe(*this, [this] { engine::Destroy(GetGameObject()); });
    target.OnDamage().Subscribe(*this, [this](float left) { UpadateHPBar(left); });
    targetPosition = &target.CharacterTransform().GetGameObject();
    if (engine::Image* fill = hp.Get()) fill->SetFillAmount(1.0f);
    _timer = 0.0f;
    // Set before Listen, which dereferences it; OnEnable also reads a non-null value as a sign
    // that the bar has a target.
    _cameras = &cameras;
    if (IsActiveAndEnabled()) Listen();
}

// The share is relative to the hit points at set-up: with 200 at the start and 50 left, the fill
// is 0.25.
void HPBar::UpadateHPBar(float actualHp) {
    // A target set up with no hit points shows an empty bar rather than a division by zero.
    if (engine::Image* fill = hp.Get()) fill->SetFillAmount(_startHp > 0.0f ? actualHp / _startHp : 0.0f);
    _timer = 0.0f;
}

void HPBar::OnEnable() {
    if (_cameras != nullptr) Listen();
}

void HPBar::OnDisable() {
    if (_afterUpdate) _afterUpdate->Dispose();
    // Reset to null so that the next Listen subscribes again instead of returning early.
    _afterUpdate = nullptr;
}

void HPBar::Listen() {
    _camera = _cameras->MainCamera();
    if (_afterUpdate) return;
    _afterUpdate = _cameras->AddAfterUpdateListener([this] { UpdateBar(); });
}

void HPBar::UpdateBar() {
    // The bar goes at the end of the frame its target went in; until then it stays where it was.
    engine::GameObject* target = targetPosition.Get();
    // Looks the camera up again when the stored one has gone or none existed when listening began.
    if (!_camera && _cameras != nullptr) _camera = _cameras->MainCamera();
    engine::Camera* camera = _camera.Get();
    engine::RectTransform* rect = pointerRectTransform.Get();
    if (target != nullptr && camera != nullptr && rect != nullptr) {
        const engine::Vector3 above = target->GetTransform().Position() + engine::Vector3{0.0f, dy, 0.0f};
        const engine::Vector3 screenPoint = camera->WorldToScreenPoint(above);
        rect->SetPosition({screenPoint.x, screenPoint.y});
    }
    // Time advances even when the bar cannot be placed, so the fade does not depend on having a
    // target or a camera.
    _timer += DeltaTime();
    // 2.5 seconds after a hit the curve is read at 0.5. The time is not capped, so beyond
    // TimeLimit the curve is evaluated past 1 and its behaviour there decides the alpha.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(_curve.Evaluate(_timer / TimeLimit));
}

}  // namespace Game::UI
