#pragma once

// The panel of the rocket launcher's lock markers on the battle canvas. Aiming makes a marker at the
// template's place; a complete lock sends it after the target; the salvo hands it to the first rocket,
// with whose hit it goes, and the panel forgets it so the next lock makes a new one; a lost lock
// destroys it at once. Leftover markers go when the next battle starts.

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/shared/HitData.h"

namespace Game::Scripts::Units {
class IDamageble;
}  // namespace Game::Scripts::Units

namespace Game::UI {

class FollowAcquisitionPoint;

class TargetAcquisitionPanel final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<TargetAcquisitionPanel>& t);

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents, engine::Camera& mainCamera);

    // A new marker under the panel, unless one is already in progress.
    void StartTargetAcquisition();
    // Destroys the marker in progress, if any; a second call does nothing.
    void StopTargetAcquisition();
    // The marker in progress follows `target`; no target, or no marker, changes nothing.
    void ActivateTargetAcquisition(Scripts::Units::IDamageble* target);
    // The marker in progress goes with the event's first value, and is no longer in progress.
    void RocketDeathSub(engine::ReactiveCommand<Scripts::Drone::HitData>& deathEvent);
    void RocketDeathSub(engine::ReactiveCommand<>& deathEvent);

    // The marker of the lock in progress; null when none.
    FollowAcquisitionPoint* CurrentPoint() const { return _currentPoint.Get(); }
    // Every marker given a target in this battle, each once.
    const std::vector<engine::Ref<FollowAcquisitionPoint>>& FreePoints() const { return _freePoints; }

    engine::TemplateHandle targetPointerPrefab;

protected:
    void Start() override;

private:
    void ClearLeftovers();

    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<FollowAcquisitionPoint> _currentPoint;
    std::vector<engine::Ref<FollowAcquisitionPoint>> _freePoints;
};

}  // namespace Game::UI
