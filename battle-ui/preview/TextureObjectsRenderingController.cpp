/*
 * Shows one model at a time in front of a camera it builds for itself. Awake creates that camera
 * switched off, StartView swaps the model and switches it on, and StopView removes the model and
 * switches it off. Both go through RemoveView, which handles the model alone and leaves the camera
 * to its caller.
 */
#include "battle-ui/preview/TextureObjectsRenderingController.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"

namespace Game::Scripts {

void TextureObjectsRenderingController::DescribeFields(
    engine::FieldTable<TextureObjectsRenderingController>& t) {
    t.Field("root", &TextureObjectsRenderingController::root)
        .Field("animator", &TextureObjectsRenderingController::_animator)
        .Field("cameraFieldOfView", &TextureObjectsRenderingController::cameraFieldOfView)
        .Field("cameraNear", &TextureObjectsRenderingController::cameraNear)
        .Field("cameraFar", &TextureObjectsRenderingController::cameraFar)
        .Field("cameraDepth", &TextureObjectsRenderingController::cameraDepth);
}

// The lens values are copied into the camera once, here, so changing the fields later does not
// alter the preview.
void TextureObjectsRenderingController::Awake() {
    auto& camera = GetGameObject().CreateChild("PreviewCamera").AddComponent<engine::Camera>();
    camera.SetFieldOfView(cameraFieldOfView);
    camera.SetClipPlanes(cameraNear, cameraFar);
    camera.SetDepth(cameraDepth);
    camera.SetEnabled(false);
    _camera = &camera;
}

void TextureObjectsRenderingController::Start() {
    if (engine::Camera* camera = _camera.Get()) camera->SetEnabled(false);
}

// The model may hang under `root`, which can be an object apart from this one, so it is removed
// explicitly rather than left to go with this component.
void TextureObjectsRenderingController::OnDestroy() {
    RemoveView();
}

// The old model goes first, even when the new view turns out to be unset, so a failed call never
// leaves the previous item on show. Offset, scale and tilt are local to `root`, or to this object
// when `root` is not set; a scale of 2 doubles the model on all three axes.
void TextureObjectsRenderingController::StartView(const engine::TemplateHandle& view, float scale,
                                                  bool isAnimated, float angle, engine::Vector3 offset) {
    RemoveView();
    engine::Transform* parent = root ? &root->GetTransform() : &GetTransform();
    if (view.IsSet()) {
        engine::GameObject& copy = engine::Instantiate(view.Factory(), *parent);
        engine::Transform& transform = copy.GetTransform();
        transform.SetLocalPosition(offset);
        transform.SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f} * scale);
        transform.SetLocalEulerAngles({angle, 0.0f, 0.0f});
        _currentView = &copy;
    } else {
        engine::Log::Error("TextureObjectsRenderingController on '" + GetGameObject().Path() +
                           "': the item has no model template (\"" + view.path +
                           "\"), so the preview is empty");
    }
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(isAnimated);
    // Reached with an unset view as well: the camera then runs with no model in front of it.
    if (engine::Camera* camera = _camera.Get()) camera->SetEnabled(true);
}

void TextureObjectsRenderingController::StopView() {
    RemoveView();
    if (engine::Camera* camera = _camera.Get()) camera->SetEnabled(false);
}

void TextureObjectsRenderingController::RemoveView() {
    if (engine::GameObject* shown = _currentView.Get()) engine::Destroy(*shown);
    // Cleared at once, so CurrentView() reports null straight after removal and a second call
    // finds nothing to destroy.
    _currentView = nullptr;
}

}  // namespace Game::Scripts
