/*
 * Start finds both components, throws if either is missing, and then links them.
 */
#include "foundation/screens/ToggleAnimation.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace Game::UI {

namespace {

constexpr const char* valueParameter = "Value";

}  // namespace

void ToggleAnimation::Start() {
    _animator = GetComponent<engine::Animator>();
    _toggle = GetComponent<engine::Toggle>();
    if (!_animator || !_toggle) {
        throw std::logic_error("ToggleAnimation on '" + GetGameObject().Path() +
                               "' needs an Animator and a Toggle on its own object");
    }
    _toggle->OnValueChanged().AddListener(*this,
                                          [this](bool isOn) { _animator->SetBool(valueParameter, isOn); });
    // The listener reports changes only, so the toggle's current state is copied once here;
    // otherwise the animator would not learn it until the first change.
    _animator->SetBool(valueParameter, _toggle->IsOn());
}

}  // namespace Game::UI
