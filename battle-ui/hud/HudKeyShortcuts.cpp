#include "battle-ui/hud/HudKeyShortcuts.h"

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace Game::UI {

void HudKeyShortcut::DescribeFields(engine::FieldTable<HudKeyShortcut>& t) {
    t.Field("key", &HudKeyShortcut::key).Field("button", &HudKeyShortcut::button);
}

HudKeyShortcuts::HudKeyShortcuts() : Component(engine::Phase::Update) {}

void HudKeyShortcuts::DescribeFields(engine::FieldTable<HudKeyShortcuts>& t) {
    t.Field("shortcuts", &HudKeyShortcuts::shortcuts);
}

void HudKeyShortcuts::Update() {
    for (const HudKeyShortcut& shortcut : shortcuts) {
        if (!_input->GetKeyDown(shortcut.key)) continue;
        // Pressing may change what the others can take, so each is looked at when its turn comes.
        engine::Button* button = shortcut.button.Get();
        if (button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable()) button->Press();
    }
}

}  // namespace Game::UI
