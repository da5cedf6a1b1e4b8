#pragma once

// One place on the lobby shelf: a spinning model (one, or copies in a layout), a padlock or a greyed
// copy under the item's first child, the view root, which the player drags with a finger onto the drop
// zone. The view root follows a ray from the main camera through the finger; meeting the drop zone
// ends the drag with a drop at once.

#include <optional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace Game::UI {
class ContactItemCanvas;
}  // namespace Game::UI

namespace Game::Scripts::Lobby {

class ContactItem final : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // One turn of the spin, in seconds.
    static constexpr float SpinPeriod = 6.0f;
    // How far along the ray the view floats when the ray meets nothing.
    static constexpr float FloatDistance = 5.0f;

    static void DescribeFields(engine::FieldTable<ContactItem>& t);

    void Construct(engine::Camera& camera, engine::PhysicsSystem& physics);

    // Raised when a drag ends: true for a drop on the drop zone.
    engine::ReactiveCommand<bool>& DragEnd() { return _dragEnd; }
    engine::ReactiveCommand<>& OnDragStart() { return _onDragStart; }

    // One model under the view root, placed by the three vectors, spinning.
    void FillView(const engine::TemplateHandle& newView, engine::Vector3 offset, engine::Vector3 localSize,
                  engine::Vector3 localEuler);
    // Copies of the model at `positions` inside a container placed by the three vectors, spinning.
    void FillView(const engine::TemplateHandle& newView, engine::Vector3 offset, engine::Vector3 localSize,
                  engine::Vector3 localEuler, const std::vector<engine::Vector3>& positions);
    // The padlock, still.
    void FillLock(const engine::TemplateHandle& locker);
    void SetRotation(bool state);
    void EndDrag(bool state);
    // Hides the view behind a copy of it drawn with the disabled material, its particles stopped.
    void DisableItem();
    void EnableItem();
    // A copy of the card's confetti at its place, with no parent; it removes itself when it ends.
    void PlayBuyEffect();

    bool isAvailableToUse = false;
    // Authored with the content.
    engine::MaterialHandle disableMaterial;
    engine::Ref<UI::ContactItemCanvas> canvas;

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    bool IsDragging() const { return _isDrag; }
    bool IsSpinning() const;
    engine::GameObject* CurrentView() const { return _currentView.Get(); }
    engine::GameObject* DisabledView() const { return _disabledItem.Get(); }
    engine::Transform& ViewRoot();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // How the current view was built, so the greyed copy can be built the same way.
    struct ViewRecipe {
        engine::TemplateHandle model;
        engine::Vector3 offset;
        engine::Vector3 localSize;
        engine::Vector3 localEuler;
        std::optional<std::vector<engine::Vector3>> positions;
    };

    engine::GameObject& BuildView(const ViewRecipe& recipe);
    void ReplaceView(ViewRecipe recipe);
    void DropCurrentView();
    engine::Collider* OwnCollider() const;
    void Dispose();

    engine::Ref<engine::Camera> _camera;
    engine::PhysicsSystem* _physics = nullptr;
    engine::Ref<engine::GameObject> _currentView;
    engine::Ref<engine::GameObject> _disabledItem;
    std::optional<ViewRecipe> _recipe;
    engine::Ref<engine::GameObject> _viewRoot;
    engine::Vector3 _defaultViewPos;
    engine::TweenHandle _rotationTween;
    bool _isDrag = false;
    engine::ReactiveCommand<bool> _dragEnd;
    engine::ReactiveCommand<> _onDragStart;
};

}  // namespace Game::Scripts::Lobby
