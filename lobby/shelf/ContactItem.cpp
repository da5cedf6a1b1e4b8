/*
 * Shows an item's model or padlock under a view root, spins it, lets it be dragged onto a
 * ContactZone and swaps in a greyed copy when disabled. Both kinds of filling first drop the old
 * view, and a model also leaves its recipe, from which DisableItem builds the copy. Dragging moves
 * the view root while the item stays put; a zone hit and a release both finish in EndDrag, which
 * returns the root and reports the result. Spin and drag share that root, so the spin is stopped
 * when a drag begins.
 */
#include "lobby/shelf/ContactItem.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/SkinnedMeshRenderer.h"
#include "lobby/screens/ContactItemCanvas.h"
#include "lobby/shelf/ContactZone.h"

namespace Game::Scripts::Lobby {

namespace {

// The padlock's fixed placement under the view root.
constexpr engine::Vector3 padlockScale{4.0f, 4.0f, 4.0f};
constexpr engine::Vector3 padlockEuler{-25.0f, 180.0f, 0.0f};

// Everything is relative to the parent, so the same recipe numbers serve a single model and a
// container of copies.
void Place(engine::Transform& transform, engine::Vector3 offset, engine::Vector3 localSize,
           engine::Vector3 localEuler) {
    transform.SetLocalScale(localSize);
    transform.SetLocalPosition(offset);
    transform.SetLocalEulerAngles(localEuler);
}

}  // namespace

void ContactItem::DescribeFields(engine::FieldTable<ContactItem>& t) {
    t.Field("isAvailableToUse", &ContactItem::isAvailableToUse)
        .Field("disableMaterial", &ContactItem::disableMaterial)
        .Field("canvas", &ContactItem::canvas);
}

void ContactItem::Construct(engine::Camera& camera, engine::PhysicsSystem& physics) {
    _camera = camera;
    _physics = &physics;
}

void ContactItem::Awake() {
    // The view is filled right after the item is made, before it starts, so the view root is taken here.
    ViewRoot();
}

// Found on first use and then kept together with its local position, which EndDrag restores. That
// position has to be read before anything moves the root, or a dropped item would return to the
// wrong place.
engine::Transform& ContactItem::ViewRoot() {
    if (!_viewRoot) {
        if (GetGameObject().ChildCount() == 0) {
            throw std::logic_error("ContactItem on '" + GetGameObject().Path() +
                                   "' needs a first child to hold its view");
        }
        _viewRoot = GetGameObject().GetChild(0);
        _defaultViewPos = _viewRoot->GetTransform().LocalPosition();
    }
    return _viewRoot->GetTransform();
}

engine::Collider* ContactItem::OwnCollider() const {
    return GetComponent<engine::Collider>();
}

// Returns a single object in both cases, so callers can hide, search or destroy the view as a
// whole. With positions, each entry gets its own copy inside a container, and the recipe's
// placement applies to the container. Its scale therefore stretches the spacing too: a copy at x 1
// under a size of 2 stands 2 from the container's centre.
engine::GameObject& ContactItem::BuildView(const ViewRecipe& recipe) {
    engine::Transform& root = ViewRoot();
    if (!recipe.positions) {
        engine::GameObject& view = engine::Instantiate(recipe.model.Factory(), root);
        Place(view.GetTransform(), recipe.offset, recipe.localSize, recipe.localEuler);
        return view;
    }
    engine::GameObject& container = root.GetGameObject().CreateChild("RocketView");
    container.GetTransform().SetLocalPosition(engine::Vector3::zero);
    for (const engine::Vector3& position : *recipe.positions) {
        engine::GameObject& copy = engine::Instantiate(recipe.model.Factory(), container.GetTransform());
        copy.GetTransform().SetLocalPosition(position);
    }
    Place(container.GetTransform(), recipe.offset, recipe.localSize, recipe.localEuler);
    return container;
}

// Runs before a new view is stored. Clearing the recipe matters as much as destroying the objects:
// a padlock filled in afterwards leaves it empty, which is how DisableItem tells it from a model.
void ContactItem::DropCurrentView() {
    if (_currentView) engine::Destroy(*_currentView);
    if (_disabledItem) engine::Destroy(*_disabledItem);
    _currentView = nullptr;
    _disabledItem = nullptr;
    _recipe.reset();
}

void ContactItem::ReplaceView(ViewRecipe recipe) {
    DropCurrentView();
    _currentView = BuildView(recipe);
    // Moved only after BuildView has read it, and kept so that DisableItem can build the same view
    // again.
    _recipe = std::move(recipe);
    SetRotation(true);
}

void ContactItem::FillView(const engine::TemplateHandle& newView, engine::Vector3 offset,
                           engine::Vector3 localSize, engine::Vector3 localEuler) {
    // No list means one model placed directly; an empty list given to the other overload would
    // make a container with nothing in it.
    ReplaceView({newView, offset, localSize, localEuler, std::nullopt});
}

void ContactItem::FillView(const engine::TemplateHandle& newView, engine::Vector3 offset,
                           engine::Vector3 localSize, engine::Vector3 localEuler,
                           const std::vector<engine::Vector3>& positions) {
    ReplaceView({newView, offset, localSize, localEuler, positions});
}

void ContactItem::FillLock(const engine::TemplateHandle& locker) {
    DropCurrentView();
    engine::GameObject& padlock = engine::Instantiate(locker.Factory(), ViewRoot());
    padlock.GetTransform().SetLocalScale(padlockScale);
    padlock.GetTransform().SetLocalEulerAngles(padlockEuler);
    _currentView = padlock;
}

void ContactItem::SetRotation(bool state) {
    // Stopped in both cases: the spin loops without end, and a second one on top would have two
    // tweens turning the same root.
    _rotationTween.Kill();
    if (!state) return;
    // From wherever the view root stands, a full turn about the item's vertical axis per period.
    _rotationTween =
        engine::Tween::LocalRotate(ViewRoot(), {0.0f, 360.0f, 0.0f}, SpinPeriod, engine::RotateMode::AddLocal)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
}

bool ContactItem::IsSpinning() const {
    return _rotationTween.IsActive();
}

void ContactItem::OnBeginDrag(const engine::PointerEventData&) {
    // Off, so the drag's own ray passes through the item.
    if (engine::Collider* collider = OwnCollider()) collider->SetEnabled(false);
    SetRotation(false);
    _isDrag = true;
    _onDragStart.Execute();
}

void ContactItem::OnDrag(const engine::PointerEventData& data) {
    // An item that is not available still begins and ends a drag, but its view does not follow the
    // pointer. The second test drops moves that arrive after a zone has already ended the drag.
    if (!isAvailableToUse || !_isDrag) return;
    if (!_camera || _physics == nullptr) {
        throw std::logic_error("ContactItem on '" + GetGameObject().Path() + "' was not given a camera");
    }
    const engine::Ray ray = _camera->ScreenPointToRay(data.position);
    engine::ColliderHit hit;
    // Every collider counts, however far.
    if (!_physics->Raycast(ray, hit, std::numeric_limits<float>::infinity(), engine::LayerMask::All()) ||
        hit.collider == nullptr) {
        // With nothing under the pointer, the view floats at a fixed distance along the ray.
        ViewRoot().SetPosition(ray.GetPoint(FloatDistance));
        return;
    }
    // Set back from the surface by the ray's direction, so the view stands in front of it: a hit
    // at z 10 along (0, 0, 1) puts it at z 9.
    ViewRoot().SetPosition(hit.point - ray.direction);
    // Touching a zone ends the drag at once, without waiting for the release.
    if (hit.collider->GetGameObject().GetComponent<ContactZone>() != nullptr) EndDrag(true);
}

void ContactItem::OnEndDrag(const engine::PointerEventData&) {
    // After a zone hit the flag is already down, so the later release does not report a second,
    // failed end.
    if (_isDrag) EndDrag(false);
}

void ContactItem::EndDrag(bool state) {
    if (engine::Collider* collider = OwnCollider()) collider->SetEnabled(true);
    ViewRoot().SetLocalPosition(_defaultViewPos);
    // Sent once the collider is on and the root is back, so a listener that refills or disables
    // the item finds it in its resting state.
    _dragEnd.Execute(state);
    _isDrag = false;
    // Read after the listeners have run, so a change they make to isAvailableToUse decides whether
    // the spin resumes.
    SetRotation(isAvailableToUse);
}

// The model is hidden and not destroyed, so EnableItem can bring it back without building it
// again. A repeated call replaces the earlier greyed copy.
void ContactItem::DisableItem() {
    if (!_currentView) return;
    if (_disabledItem) engine::Destroy(*_disabledItem);
    if (!_recipe) {
        // A padlock has no greyed look; it already shows that the item is closed.
        engine::Log::Warning("ContactItem on '" + GetGameObject().Path() + "': only a model can be greyed");
        return;
    }
    engine::GameObject& copy = BuildView(*_recipe);
    _disabledItem = copy;
    _currentView->SetActive(false);
    // Materials are swapped on the copy's renderers alone, so the hidden model keeps its own.
    // Without a disableMaterial the copy keeps its normal look.
    if (disableMaterial.IsSet()) {
        for (engine::MeshRenderer* renderer : copy.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            renderer->SetSharedMaterials({disableMaterial.asset});
        }
        for (engine::SkinnedMeshRenderer* renderer :
             copy.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
            renderer->SetSharedMaterials({disableMaterial.asset});
        }
    }
    for (engine::ParticleSystem* particles : copy.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->Stop(false);
    }
}

// Each step is tested, so calling this on an item that is not greyed, or has no view, does no
// harm.
void ContactItem::EnableItem() {
    if (_disabledItem) engine::Destroy(*_disabledItem);
    _disabledItem = nullptr;
    if (_currentView) _currentView->SetActive(true);
}

void ContactItem::PlayBuyEffect() {
    if (!canvas || !canvas->confettiEffect.IsSet()) return;
    const engine::Transform& place = canvas->ConfettiPlace();
    engine::GameObject& copy = engine::Instantiate(GetServices(), canvas->confettiEffect.Factory(),
                                                   place.Position(), place.Rotation());
    // Each copy removes itself when its burst is over, so repeated buys leave nothing behind.
    for (engine::ParticleSystem* particles : copy.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Looping has to be off, because the stop action comes only when a system ends, and a
        // looping one would keep its copy in the scene.
        particles->SetLoop(false);
        particles->SetStopAction(engine::ParticleSystemStopAction::Destroy);
    }
    if (auto* root = copy.GetComponent<engine::ParticleSystem>()) root->Play();
}

void ContactItem::OnDisable() {
    Dispose();
}

// Closes the drag-end command and stops the spin, which has no end of its own and would go on
// turning the root of a disabled item.
void ContactItem::Dispose() {
    _dragEnd.Dispose();
    SetRotation(false);
}

}  // namespace Game::Scripts::Lobby
