/*
 * Creates health bars from templates and tracks them until their targets die or the game ends.
 * Each AddBar runs the same sequence: MakeBar checks the set-up and instantiates, SetTarget binds
 * the bar, and List records it. Construct has to come before Start, which subscribes to the level
 * events for opening and closing the screen. The list holds Refs rather than owning pointers,
 * because a bar also destroys itself when its target dies.
 */
#include "battle-ui/bars/HPBarsController.h"

#include <algorithm>
#include <string>

#include "battle-ui/bars/HPBar.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/units/IDamageble.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "foundation/events/LevelEvents.h"

namespace Game::UI {

void HPBarsController::DescribeFields(engine::FieldTable<HPBarsController>& t) {
    t.Inherit<UIScreen>()
        .Field("barPrefab", &HPBarsController::barPrefab)
        .Field("vehiclePrefab", &HPBarsController::vehiclePrefab);
}

void HPBarsController::Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                                 engine::CameraSystem& cameras) {
    _levelEvents = &levelEvents;
    _cameras = &cameras;
}

void HPBarsController::Start() {
    _levelEvents->OnGameEnd().Subscribe(*this, [this](bool) {
        // Clearing does not wait for targets to die, so bars of units that survived the battle go
        // as well.
        ClearBars();
        Close();
    });
    _levelEvents->OnGameStart().Delay(OpenDelaySeconds).Subscribe(*this, [this] { Open(); });
}

HPBar* HPBarsController::AddBar(Scripts::Building::BuildingController& buildingController) {
    HPBar* bar = MakeBar(barPrefab, "barPrefab", buildingController);
    if (bar == nullptr) return nullptr;
    // Dereferencing `_cameras` is fine here because MakeBar returns null when it is not set.
    bar->SetTarget(buildingController, *_cameras);
    List(*bar, buildingController);
    return bar;
}

HPBar* HPBarsController::AddBar(Scripts::Units::IDamageble& unit) {
    HPBar* bar = MakeBar(vehiclePrefab, "vehiclePrefab", unit);
    if (bar == nullptr) return nullptr;
    bar->SetTarget(unit, *_cameras);
    List(*bar, unit);
    return bar;
}

HPBar* HPBarsController::MakeBar(const engine::TemplateHandle& prefab, const char* field,
                                 Scripts::Units::IDamageble& target) {
    // Read before the checks because each error message names the target left without a bar.
    const std::string targetPath = target.CharacterTransform().GetGameObject().Path();
    if (_cameras == nullptr) {
        engine::Log::Error("HPBarsController on '" + GetGameObject().Path() + "' was not injected, so '" +
                           targetPath + "' gets no health bar");
        return nullptr;
    }
    if (!prefab.IsSet()) {
        engine::Log::Error("HPBarsController on '" + GetGameObject().Path() + "': " + field +
                           " is not set, so '" + targetPath + "' gets no health bar");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(prefab.Factory(), GetTransform());
    auto* bar = copy.GetComponent<HPBar>();
    if (bar == nullptr) {
        engine::Log::Error("HPBarsController on '" + GetGameObject().Path() + "': the " + field +
                           " template has no HPBar, so '" + targetPath + "' gets no health bar");
        // The copy is already parented to the controller, so a template without an HPBar must not
        // leave its instance on the screen.
        engine::Destroy(copy);
        return nullptr;
    }
    return bar;
}

void HPBarsController::List(HPBar& bar, Scripts::Units::IDamageble& target) {
    _bars.emplace_back(bar);
    // The handler captures this Ref by value instead of the bar itself, since the bar is destroyed
    // on the same death event and may be gone when the handler runs.
    const engine::Ref<HPBar> listed(bar);
    target.OnDeath().First().Subscribe(*this, [this, listed] {
        // Erasing by match does nothing if ClearBars has already emptied the list, so a death
        // after the game's end needs no special case.
        std::erase_if(_bars, [&listed](const engine::Ref<HPBar>& each) { return each == listed; });
    });
}

void HPBarsController::ClearBars() {
    for (const engine::Ref<HPBar>& bar : _bars) {
        // A bar may have been destroyed along with its target; the Ref then yields null and is
        // skipped.
        if (HPBar* alive = bar.Get()) engine::Destroy(alive->GetGameObject());
    }
    _bars = {};
}

}  // namespace Game::UI
