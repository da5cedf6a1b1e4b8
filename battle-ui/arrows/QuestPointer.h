#pragma once

// One pointer of the battle canvas, bound to a target: it destroys itself when its target dies or its
// object disappears. After every camera-rig update it puts the marker on the target (scaled by
// distance) or the arrow at the screen border, turned towards the target.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class Camera;
class CameraSystem;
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

    // Binds the pointer to `target`'s own transform and to the camera rig whose updates move it; the
    // target's death destroys the pointer.
    void Setup(Scripts::Units::IDamageble& target, engine::CameraSystem& cameras);

    // The object of the target's own transform; null before Setup and once the target is gone.
    engine::GameObject* Target() const { return _target.Get(); }
    // The last depth of the target's aim point behind the camera plane.
    float Dot() const { return dot; }
    bool IsDead() const { return _isDead; }

    // Moves and shows the pointer for the camera's current view; the camera rig calls it.
    void UpdatePointer();
    // Turns `rect` about z so its up axis points from its anchor outward.
    static void RotateByAnchoredPos(engine::RectTransform& rect);

    engine::Ref<engine::RectTransform> pointerRectTransform;
    // Margin in screen pixels inside which a target counts as off screen.
    float borderSize = 0.0f;
    // 0: the edge arrow, 1: the on-screen marker.
    std::vector<engine::Ref<engine::Image>> icons;
    float scaleFactor = 1.0f;
    bool isVisible = true;
    // Set by the manager's merge: this pointer hides.
    bool isDublicate = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void ShowIcon(std::size_t index, bool show) const;

    engine::Ref<engine::GameObject> _target;
    engine::CameraSystem* _cameras = nullptr;
    engine::Ref<engine::Camera> _cameraCash;
    engine::DisposablePtr _afterUpdate;
    float dot = 0.0f;
    bool _isDead = false;
};

}  // namespace Game::UI
