/*
 * Makes pointers for battle targets, keeps them in three lists and flags the crowded ones among
 * soldiers. Construct has to come first, since Start and Create use the level events and Create
 * hands the cameras to each pointer. From then on the camera system's after-update call drives the
 * merging, and the game-end event closes the screen and empties the lists. The lists hold handles,
 * so a pointer destroyed earlier is skipped rather than touched.
 */
#include "battle-ui/arrows/ArrowsManager.h"

#include <string>

#include "battle-ui/arrows/QuestPointer.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/units/UnitController.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "foundation/events/LevelEvents.h"

namespace Game::UI {

void ArrowsManager::DescribeFields(engine::FieldTable<ArrowsManager>& t) {
    // The field names are separate from the member names: "dublicationField" fills
    // _dublicationField, so renaming a member need not change the name used here.
    t.Inherit<UIScreen>()
        .Field("arrowPrefab", &ArrowsManager::arrowPrefab)
        .Field("arrowAlliesPrefab", &ArrowsManager::arrowAlliesPrefab)
        .Field("arrowVihiclePrefab", &ArrowsManager::arrowVihiclePrefab)
        .Field("arrowBuildingDefencePrefab", &ArrowsManager::arrowBuildingDefencePrefab)
        .Field("arrowBuildingAttackPrefab", &ArrowsManager::arrowBuildingAttackPrefab)
        .Field("dublicationField", &ArrowsManager::_dublicationField);
}

void ArrowsManager::Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                              engine::CameraSystem& cameras) {
    _levelEvents = &levelEvents;
    _cameras = &cameras;
}

// Registered before any pointer, so a camera update merges on the positions of the previous one and
// the pointers apply the flags in the same update.
void ArrowsManager::OnEnable() {
    // The second test keeps a repeated enable from adding a second listener. Without cameras
    // nothing is registered, and only a later enable tries again.
    if (_cameras != nullptr && !_afterUpdate) {
        _afterUpdate = _cameras->AddAfterUpdateListener([this] { UpdateArrows(); });
    }
}

void ArrowsManager::OnDisable() {
    if (_afterUpdate) _afterUpdate->Dispose();
    // Emptied so that the next OnEnable, which tests it, registers again.
    _afterUpdate = nullptr;
}

void ArrowsManager::UpdateArrows() {
    // Each list is merged by itself, so an enemy's pointer never hides an ally's.
    ProcessGroups(_enemyUnitPointers);
    ProcessGroups(_alliesUnitPointers);
}

// Closeness is measured to kept pointers only. With a limit of 4 and pointers at 0, 3 and 5 on a
// line, the first hides the second; the third is 5 from the first and stays, though it is only 2
// from the hidden one.
void ArrowsManager::ProcessGroups(const std::vector<engine::Ref<QuestPointer>>& list) const {
    std::vector<QuestPointer*> working;
    working.reserve(list.size());
    for (const engine::Ref<QuestPointer>& pointer : list) {
        if (QuestPointer* alive = pointer.Get()) working.push_back(alive);
    }
    const float limit = _dublicationField;
    std::size_t first = 0;
    while (first < working.size()) {
        QuestPointer* kept = working[first];
        // Clears the flag from an earlier pass, so a pointer shows again once no kept pointer
        // before it is close.
        kept->isDublicate = false;
        const engine::Vector3 at = kept->GetTransform().Position();
        // Pointers that are not hidden slide down to this index in list order, which keeps the
        // earliest-wins rule for the next round.
        std::size_t write = first + 1;
        for (std::size_t i = first + 1; i < working.size(); ++i) {
            // Strictly less: a pointer exactly at the limit stays, and a limit of 0 hides none,
            // even at equal positions.
            if (engine::Vector3::Distance(working[i]->GetTransform().Position(), at) < limit) {
                working[i]->isDublicate = true;
            } else {
                working[write++] = working[i];
            }
        }
        // Cuts off the leftover tail, so hidden pointers are neither compared again nor have their
        // flag reset by a later round.
        working.resize(write);
        ++first;
    }
}

void ArrowsManager::Start() {
    _levelEvents->OnGameStart().Delay(OpenDelaySeconds).Subscribe(*this, [this] { Open(); });
    _levelEvents->OnGameEnd().Subscribe(*this, [this](bool) { Close(); });
    _levelEvents->OnGameEnd().Subscribe(*this, [this](bool) { ClearPointers(); });
}

QuestPointer* ArrowsManager::CreateEnemiesArrow(Scripts::Units::UnitController& unitController) {
    return Create(arrowPrefab, "arrowPrefab", unitController, _enemyUnitPointers);
}

QuestPointer* ArrowsManager::CreateAlliesArrow(Scripts::Units::UnitController& unitController) {
    return Create(arrowAlliesPrefab, "arrowAlliesPrefab", unitController, _alliesUnitPointers);
}

QuestPointer* ArrowsManager::CreateArrowVehicle(Scripts::Units::UnitController& unitController) {
    // Vehicles go in the general list, which UpdateArrows does not merge, so their pointers are
    // not hidden for crowding.
    return Create(arrowVihiclePrefab, "arrowVihiclePrefab", unitController, _pointers);
}

QuestPointer* ArrowsManager::CreateArrowBuilding(Scripts::Building::BuildingController& building) {
    if (building.Team() == Scripts::Units::Team::Player) {
        return Create(arrowBuildingDefencePrefab, "arrowBuildingDefencePrefab", building, _pointers);
    }
    return Create(arrowBuildingAttackPrefab, "arrowBuildingAttackPrefab", building, _pointers);
}

QuestPointer* ArrowsManager::Create(const engine::TemplateHandle& prefab, const char* field,
                                    Scripts::Units::IDamageble& target,
                                    std::vector<engine::Ref<QuestPointer>>& list) {
    // Read before any check because both error messages name the target, so the target needs a
    // valid transform even when the template is unset.
    const std::string targetPath = target.CharacterTransform().GetGameObject().Path();
    if (!prefab.IsSet()) {
        engine::Log::Error("ArrowsManager on '" + GetGameObject().Path() + "': " + field +
                           " is not set, so '" + targetPath + "' gets no pointer");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(prefab.Factory(), GetTransform());
    auto* pointer = copy.GetComponent<QuestPointer>();
    if (pointer == nullptr) {
        engine::Log::Error("ArrowsManager on '" + GetGameObject().Path() + "': the " + field +
                           " template has no QuestPointer, so '" + targetPath + "' gets no pointer");
        // The copy already sits under the manager, so it is destroyed rather than left there
        // without a pointer.
        engine::Destroy(copy);
        return nullptr;
    }
    pointer->Setup(target, *_cameras);
    // Listed only once set up, so a failed creation leaves no entry behind.
    list.emplace_back(pointer);
    // First() limits this to one game end.
    _levelEvents->OnGameEnd().First().Subscribe(
        *pointer, [pointer](bool) { engine::Destroy(pointer->GetGameObject()); });
    return pointer;
}

void ArrowsManager::ClearPointers() {
    for (std::vector<engine::Ref<QuestPointer>>* list :
         {&_pointers, &_enemyUnitPointers, &_alliesUnitPointers}) {
        for (const engine::Ref<QuestPointer>& pointer : *list) {
            // The handle is tested because a pointer may already have gone with its target.
            if (QuestPointer* alive = pointer.Get()) engine::Destroy(alive->GetGameObject());
        }
        *list = {};
    }
}

}  // namespace Game::UI
