#pragma once

// The 3-D preview of the unlock windows: a copy of an item's model under `root`, seen by a camera that
// draws into a texture the window shows. The camera is on only while a model is shown.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Game::Scripts {

class TextureObjectsRenderingController final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<TextureObjectsRenderingController>& t);

    // Replaces the model shown by a copy of `view`, at `offset`, scaled by `scale`, tilted `angle`
    // degrees about x; the animator runs only for animated previews. An unset view logs and shows none.
    void StartView(const engine::TemplateHandle& view, float scale, bool isAnimated, float angle,
                   engine::Vector3 offset);
    // Removes the model shown and turns the camera off.
    void StopView();

    engine::GameObject* CurrentView() const { return _currentView.Get(); }

    // The preview's own camera, made as a child at wake: the application binds the one camera the
    // start scene holds, so a second one cannot be authored there.
    engine::Camera* PreviewCamera() const { return _camera.Get(); }

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Animator> _animator;
    float cameraFieldOfView = 40.0f;
    float cameraNear = 0.1f;
    float cameraFar = 20.0f;
    float cameraDepth = 2.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RemoveView();

    engine::Ref<engine::GameObject> _currentView;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace Game::Scripts
