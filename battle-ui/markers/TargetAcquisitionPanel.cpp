/*
 * Keeps one marker in progress in _currentPoint and moves it through a lock: start creates it,
 * activate gives it a target, and then either stop destroys it or RocketDeathSub ties it to an
 * event and lets go. _freePoints remembers the markers that were given a target, so those the
 * panel has let go of can still be found when a game starts. Construct has to run before Start,
 * which subscribes to the level events it stores.
 */
#include "battle-ui/markers/TargetAcquisitionPanel.h"

#include <algorithm>
#include <string>

#include "battle-ui/markers/FollowAcquisitionPoint.h"
#include "battlefield/units/IDamageble.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "engine/reactive/ReactiveAll.h"

namespace Game::UI {

void TargetAcquisitionPanel::DescribeFields(engine::FieldTable<TargetAcquisitionPanel>& t) {
    t.Field("targetPointerPrefab", &TargetAcquisitionPanel::targetPointerPrefab);
}

void TargetAcquisitionPanel::Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                                       engine::Camera& mainCamera) {
    _levelEvents = &levelEvents;
    _camera = mainCamera;
}

void TargetAcquisitionPanel::Start() {
    _levelEvents->OnGameStart().Subscribe(*this, [this] { ClearLeftovers(); });
}

// Stopping first covers a marker that never got a target and so is not in _freePoints. Entries
// whose marker has already gone yield null and are passed over.
void TargetAcquisitionPanel::ClearLeftovers() {
    StopTargetAcquisition();
    for (const engine::Ref<FollowAcquisitionPoint>& point : _freePoints) {
        if (FollowAcquisitionPoint* alive = point.Get()) engine::Destroy(alive->GetGameObject());
    }
    _freePoints = {};
}

void TargetAcquisitionPanel::StartTargetAcquisition() {
    if (_currentPoint) return;
    if (!targetPointerPrefab.IsSet()) {
        engine::Log::Error("TargetAcquisitionPanel on '" + GetGameObject().Path() +
                           "': targetPointerPrefab is not set, so the lock shows no marker");
        return;
    }
    engine::GameObject& copy = engine::Instantiate(targetPointerPrefab.Factory(), GetTransform());
    auto* point = copy.GetComponent<FollowAcquisitionPoint>();
    if (point == nullptr) {
        engine::Log::Error("TargetAcquisitionPanel on '" + GetGameObject().Path() + "': the template '" +
                           targetPointerPrefab.path + "' has no FollowAcquisitionPoint");
        // The copy already hangs under the panel, and nothing would refer to it after this return.
        engine::Destroy(copy);
        return;
    }
    if (engine::Camera* camera = _camera.Get()) point->SetCamera(*camera);
    // Set only once the copy has proved usable, so after either error the panel still has no
    // marker and the next call tries again.
    _currentPoint = point;
}

void TargetAcquisitionPanel::StopTargetAcquisition() {
    // Forgotten at once, so a new lock in the same frame makes a new marker.
    if (FollowAcquisitionPoint* point = _currentPoint.Get()) point->Clear();
    _currentPoint = {};
}

void TargetAcquisitionPanel::ActivateTargetAcquisition(Scripts::Units::IDamageble* target) {
    FollowAcquisitionPoint* point = _currentPoint.Get();
    if (point == nullptr || target == nullptr) return;
    point->Setup(*target);
    // One marker can be activated many times during a lock: three calls in a row pass the target
    // on three times but leave a single entry here.
    if (std::find(_freePoints.begin(), _freePoints.end(), _currentPoint) == _freePoints.end()) {
        _freePoints.push_back(_currentPoint);
    }
}

// The marker keeps its target and goes on following it until the event fires. Once the panel has
// let go, StopTargetAcquisition no longer reaches it, so ending the lock does not remove a marker
// that belongs to a rocket.
void TargetAcquisitionPanel::RocketDeathSub(engine::ReactiveCommand<Scripts::Drone::HitData>& deathEvent) {
    if (FollowAcquisitionPoint* point = _currentPoint.Get()) point->Setup(deathEvent);
    _currentPoint = {};
}

void TargetAcquisitionPanel::RocketDeathSub(engine::ReactiveCommand<>& deathEvent) {
    if (FollowAcquisitionPoint* point = _currentPoint.Get()) point->Setup(deathEvent);
    _currentPoint = {};
}

}  // namespace Game::UI
