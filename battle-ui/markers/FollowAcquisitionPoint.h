#pragma once

// One lock marker of the battle canvas. Given a target it slides towards the target's screen point
// every frame (a fixed share of the gap per second) and stops where it is when the target dies; given
// a rocket's hit event it goes with that hit.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/shared/HitData.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Game::Scripts::Units {
class IDamageble;
}  // namespace Game::Scripts::Units

namespace Game::UI {

class FollowAcquisitionPoint final : public engine::Component {
public:
    // Share of the gap to the target closed per second (per frame: frame time x Dumping, at most all).
    static constexpr float Dumping = 20.0f;
    static constexpr const char* ActiveTrigger = "Active";

    static void DescribeFields(engine::FieldTable<FollowAcquisitionPoint>& t);

    FollowAcquisitionPoint() : Component(engine::Phase::Update) {}

    // The camera whose screen points it follows; the panel gives it before the first frame.
    void SetCamera(engine::Camera& camera) { _camera = camera; }

    // Follows `target` and plays the "Active" trigger. A dead target is not followed; the target's
    // death is watched once however often the same target is given.
    void Setup(Scripts::Units::IDamageble& target);
    // The marker goes at the event's first value.
    void Setup(engine::ReactiveCommand<Scripts::Drone::HitData>& deathEvent);
    void Setup(engine::ReactiveCommand<>& deathEvent);
    // Destroys the marker's object.
    void Clear();

    // The target followed; null when none or it died.
    Scripts::Units::IDamageble* Target() const;
    // The name of the target's object at the last Setup.
    const std::string& TargetName() const { return _targetName; }

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> rectTransform;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> _camera;
    Scripts::Units::IDamageble* _target = nullptr;
    // The target's object: one destroyed without a death event stops the marker, never dangles.
    engine::Ref<engine::GameObject> _targetObject;
    // The target whose death is already watched.
    Scripts::Units::IDamageble* _watched = nullptr;
    engine::Ref<engine::GameObject> _watchedObject;
    std::string _targetName;
};

}  // namespace Game::UI
