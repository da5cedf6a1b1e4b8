#pragma once

// Mirrors the toggle on its own object into the bool "Value" of the animator on the same object.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Toggle.h"

namespace Game::UI {

class ToggleAnimation final : public engine::Component {
public:
    // Nothing of it is authored.
    static void DescribeFields(engine::FieldTable<ToggleAnimation>&) {}

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Toggle> _toggle;
};

}  // namespace Game::UI
