#pragma once

// A small drone button with the drone's picture and level; no screen of the game uses it yet.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Game::Configs {
struct DroneData;
}  // namespace Game::Configs

namespace Game::UI {

class DroneChooseButton final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<DroneChooseButton>& t);

    // The drone's picture at its own size, and "Level " with the level counted from 1.
    void Setup(const Configs::DroneData& data, int level);

    // Authored with the content; the button is the one on this object when left out.
    engine::Ref<engine::Button> chooseBtn;
    engine::Ref<engine::Image> droneIcon;
    engine::Ref<engine::Text> healthLbl;

protected:
    void Awake() override;
};

}  // namespace Game::UI
