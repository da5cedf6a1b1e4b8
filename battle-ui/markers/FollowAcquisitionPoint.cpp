/*
 * Drives one marker on the canvas from two sides. Setup with a target stores the target and its
 * object, and Update then reads them through Target() each frame to move the rect towards the
 * projected position. Setup with an event only subscribes to it, so a marker can go on following
 * its target while it waits for the event that destroys it. Update needs a target, a camera and a
 * rect, and without one of them the marker stays where it is.
 */
#include "battle-ui/markers/FollowAcquisitionPoint.h"

#include <algorithm>

#include "battlefield/units/IDamageble.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/reactive/ReactiveAll.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

void FollowAcquisitionPoint::DescribeFields(engine::FieldTable<FollowAcquisitionPoint>& t) {
    t.Field("animator", &FollowAcquisitionPoint::animator)
        .Field("rectTransform", &FollowAcquisitionPoint::rectTransform);
}

void FollowAcquisitionPoint::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

// The trigger and the name come before the death check, so TargetName() changes even when the
// target given is already dead.
void FollowAcquisitionPoint::Setup(Scripts::Units::IDamageble& target) {
    if (engine::Animator* playing = animator.Get()) playing->SetTrigger(ActiveTrigger);
    engine::GameObject& object = target.CharacterTransform().GetGameObject();
    _targetName = object.Name();
    if (target.IsDead()) return;
    _target = &target;
    // Kept beside the raw pointer because only the reference can tell that the object is gone;
    // Target() tests it before handing the pointer out.
    _targetObject = object;
    // The launcher gives the same target on every step of a complete lock: its death is watched once.
    if (_watched == &target && _watchedObject) return;
    _watched = &target;
    _watchedObject = object;
    target.OnDeath().First().Subscribe(*this, [this, &target] {
        // The marker may have been given another target since this subscription was made, and the
        // death of the earlier one must not stop it.
        if (_target == &target) {
            _target = nullptr;
            _targetObject = {};
        }
    });
}

void FollowAcquisitionPoint::Setup(engine::ReactiveCommand<Scripts::Drone::HitData>& deathEvent) {
    deathEvent.First().Subscribe(*this, [this](const Scripts::Drone::HitData&) { Clear(); });
}

void FollowAcquisitionPoint::Setup(engine::ReactiveCommand<>& deathEvent) {
    deathEvent.First().Subscribe(*this, [this] { Clear(); });
}

void FollowAcquisitionPoint::Clear() {
    engine::Destroy(GetGameObject());
}

Scripts::Units::IDamageble* FollowAcquisitionPoint::Target() const {
    return _targetObject ? _target : nullptr;
}

void FollowAcquisitionPoint::Update() {
    Scripts::Units::IDamageble* target = Target();
    engine::Camera* camera = _camera.Get();
    engine::RectTransform* rect = rectTransform.Get();
    if (target == nullptr || camera == nullptr || rect == nullptr) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->CharacterTransform().Position());
    const engine::Vector2 at = rect->Position();
    // A frame of 0.02 s closes 0.02 x 20 = 0.4 of the gap; from 0.05 s on the share is held at 1,
    // so a long frame lands on the target instead of overshooting it.
    const float share = std::clamp(DeltaTime() * Dumping, 0.0f, 1.0f);
    rect->SetPosition(at + (engine::Vector2{screen.x, screen.y} - at) * share);
}

}  // namespace Game::UI
