/*
 * Start requires a Button beside this component, throwing when there is none, and then adds the
 * click listener that opens `_screen`.
 */
#include "foundation/screens/OpenScreenBtn.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace Game::UI {

void OpenScreenBtn::Start() {
    btn = GetComponent<engine::Button>();
    if (!btn)
        throw std::logic_error("OpenScreenBtn on '" + GetGameObject().Path() +
                               "' needs a Button on its own object");
    btn->OnClick().AddListener(*this, [this] { _screen->Open(); });
}

}  // namespace Game::UI
