#pragma once

// The screen of the battle's off-screen pointers: one per enemy soldier, allied soldier, vehicle and
// side building, made from the template of its kind under the manager. It shows 4 s after a battle
// starts; at the battle's end it hides and every pointer goes. After every camera-rig update it merges
// crowded soldiers' pointers (enemies and allies apart), so one of a close group shows.

#include <vector>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/screens/UIScreen.h"

namespace Game::Scripts::Units {
class IDamageble;
class UnitController;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Building {
class BuildingController;
}  // namespace Game::Scripts::Building

namespace Game::UI {

class QuestPointer;

class ArrowsManager final : public UIScreen {
public:
    // Seconds after a battle's start before the pointers show.
    static constexpr float OpenDelaySeconds = 4.0f;

    static void DescribeFields(engine::FieldTable<ArrowsManager>& t);

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents, engine::CameraSystem& cameras);

    // Each makes a pointer from its template, binds it to the target and lists it; null (logged) when
    // the template is missing or has no QuestPointer.
    QuestPointer* CreateEnemiesArrow(Scripts::Units::UnitController& unitController);
    QuestPointer* CreateAlliesArrow(Scripts::Units::UnitController& unitController);
    QuestPointer* CreateArrowVehicle(Scripts::Units::UnitController& unitController);
    // The defence template for a Player building, the attack template for any other.
    QuestPointer* CreateArrowBuilding(Scripts::Building::BuildingController& building);

    // Vehicles and buildings; enemy soldiers; allied soldiers. A pointer destroyed with its target
    // stays listed (as a handle that tests false) until the battle ends.
    const std::vector<engine::Ref<QuestPointer>>& Pointers() const { return _pointers; }
    const std::vector<engine::Ref<QuestPointer>>& EnemyUnitPointers() const { return _enemyUnitPointers; }
    const std::vector<engine::Ref<QuestPointer>>& AlliesUnitPointers() const { return _alliesUnitPointers; }

    engine::TemplateHandle arrowPrefab;
    engine::TemplateHandle arrowAlliesPrefab;
    engine::TemplateHandle arrowVihiclePrefab;
    engine::TemplateHandle arrowBuildingDefencePrefab;
    engine::TemplateHandle arrowBuildingAttackPrefab;
    // The earliest listed live pointer of a close group stays, the others closer than the merge
    // distance to it hide; decided afresh each call.
    void ProcessGroups(const std::vector<engine::Ref<QuestPointer>>& list) const;
    void UpdateArrows();

    // Merge distance of soldiers' pointers, in canvas world units.
    float _dublicationField = 0.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    QuestPointer* Create(const engine::TemplateHandle& prefab, const char* field,
                         Scripts::Units::IDamageble& target, std::vector<engine::Ref<QuestPointer>>& list);
    void ClearPointers();

    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    engine::CameraSystem* _cameras = nullptr;
    engine::DisposablePtr _afterUpdate;
    std::vector<engine::Ref<QuestPointer>> _pointers;
    std::vector<engine::Ref<QuestPointer>> _enemyUnitPointers;
    std::vector<engine::Ref<QuestPointer>> _alliesUnitPointers;
};

}  // namespace Game::UI
