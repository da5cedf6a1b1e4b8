/*
 * Puts a drone's sprite and level onto a button object, skipping whichever of the picture or the
 * label is not set.
 */
#include "lobby/screens/DroneChooseButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/configs/DroneData.h"

namespace Game::UI {

void DroneChooseButton::DescribeFields(engine::FieldTable<DroneChooseButton>& t) {
    t.Field("chooseBtn", &DroneChooseButton::chooseBtn)
        .Field("droneIcon", &DroneChooseButton::droneIcon)
        .Field("healthLbl", &DroneChooseButton::healthLbl);
}

void DroneChooseButton::Awake() {
    if (!chooseBtn) chooseBtn = GetComponent<engine::Button>();
}

void DroneChooseButton::Setup(const Configs::DroneData& data, int level) {
    // The sprite goes in before the native size is applied, since that size comes from the sprite
    // then shown; a drone without one leaves the picture as it was.
    if (droneIcon && data.DroneSprite.IsSet()) {
        droneIcon->SetSprite(data.DroneSprite.Get());
        droneIcon->SetNativeSize();
    }
    // A level of 0 reads "Level 1".
    if (healthLbl) healthLbl->SetText("Level " + std::to_string(level + 1));
}

}  // namespace Game::UI
