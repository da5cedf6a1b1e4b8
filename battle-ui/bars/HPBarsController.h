#pragma once

// The screen of the battle's health bars: one per building and vehicle, made from the template of its
// kind under the controller and dropped from the list at its target's death; the bars move after every
// camera-rig update. It shows 4 s after a battle starts; at the battle's end every bar goes and it hides.

#include <vector>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/screens/UIScreen.h"

namespace Game::Scripts::Units {
class IDamageble;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Building {
class BuildingController;
}  // namespace Game::Scripts::Building

namespace Game::UI {

class HPBar;

class HPBarsController final : public UIScreen {
public:
    static constexpr float OpenDelaySeconds = 4.0f;

    static void DescribeFields(engine::FieldTable<HPBarsController>& t);

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents, engine::CameraSystem& cameras);

    // A building's bar, from barPrefab; null (logged) when the template is missing or has no HPBar.
    HPBar* AddBar(Scripts::Building::BuildingController& buildingController);
    // A vehicle's bar, from vehiclePrefab.
    HPBar* AddBar(Scripts::Units::IDamageble& unit);

    const std::vector<engine::Ref<HPBar>>& Bars() const { return _bars; }

    engine::TemplateHandle barPrefab;
    engine::TemplateHandle vehiclePrefab;

protected:
    void Start() override;

private:
    HPBar* MakeBar(const engine::TemplateHandle& prefab, const char* field,
                   Scripts::Units::IDamageble& target);
    // Lists the bar until its target's first death.
    void List(HPBar& bar, Scripts::Units::IDamageble& target);
    void ClearBars();

    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    engine::CameraSystem* _cameras = nullptr;
    std::vector<engine::Ref<HPBar>> _bars;
};

}  // namespace Game::UI
