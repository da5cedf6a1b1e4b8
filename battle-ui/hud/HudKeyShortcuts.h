#pragma once

// The viewer's keys for the HUD's buttons: a key pressed this frame presses its button, as a click
// would, when the button could take one (active, interactable, its screen open).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/input/Input.h"

namespace engine {
class Button;
}  // namespace engine

namespace Game::UI {

// One key and the button it presses.
struct HudKeyShortcut {
    static void DescribeFields(engine::FieldTable<HudKeyShortcut>& t);

    // As the input records it: "1", "Z", "Space".
    std::string key;
    engine::Ref<engine::Button> button;
};

class HudKeyShortcuts final : public engine::Component {
public:
    HudKeyShortcuts();

    static void DescribeFields(engine::FieldTable<HudKeyShortcuts>& t);

    void Construct(engine::Input& input) { _input = &input; }

    // Authored with the content.
    std::vector<HudKeyShortcut> shortcuts;

protected:
    void Update() override;

private:
    engine::Input* _input = nullptr;
};

}  // namespace Game::UI
