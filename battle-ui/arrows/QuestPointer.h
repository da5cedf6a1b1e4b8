#pragma once

// One pointer of the battle canvas, bound to a target: it destroys itself when its target dies. Its
// placement on screen (marker on the target, arrow at the border) follows the camera rig.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Game::Scripts::Units {
class IDamageble;
}  // namespace Game::Scripts::Units

namespace Game::UI {

class QuestPointer final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<QuestPointer>& t);

    // Binds the pointer to `target`'s own transform; the target's death destroys the pointer.
    void Setup(Scripts::Units::IDamageble& target);

    // The object of the target's own transform; null before Setup and once the target is gone.
    engine::GameObject* Target() const { return _target.Get(); }

    engine::Ref<engine::RectTransform> pointerRectTransform;
    // Margin in screen pixels inside which a target counts as off screen.
    float borderSize = 0.0f;
    // 0: the edge arrow, 1: the on-screen marker.
    std::vector<engine::Ref<engine::Image>> icons;
    float scaleFactor = 1.0f;
    bool isVisible = true;
    // Set by the manager's merge: this pointer hides.
    bool isDublicate = false;

private:
    engine::Ref<engine::GameObject> _target;
};

}  // namespace Game::UI
