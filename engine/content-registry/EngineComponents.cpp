/*
 * Registers the engine's component types with a ComponentRegistry under the names content uses,
 * from containers and colliders through to cameras and UI. Most types pass only their name. Those
 * with an asset field also pass a function that receives the type's FieldTable and adds that one
 * field to it. The getter and setter behind such a field come from the material, sprite, animator
 * controller and render texture field headers, and they trade in handles that pair a path with a
 * loaded asset.
 */
#include "engine/content-registry/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content-registry/AnimatorControllerField.h"
#include "engine/content-registry/MaterialField.h"
#include "engine/content-registry/RenderTextureFields.h"
#include "engine/content-registry/SpriteField.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContainerComponents.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/PostProcessVolume.h"
#include "engine/visual/SkinnedMeshRenderer.h"
#include "engine/visual/VisualTypes.h"

namespace engine {
namespace {

// The asset fields: their paths resolve through the libraries of this floor, so they join the fields
// the classes describe here rather than beside the classes.
void DescribeMaterials(FieldTable<MeshRenderer>& table) {
    // Getter and setter work on the base Renderer, so this pair also serves the skinned overload
    // below; a change to either function changes both component types.
    table.Property("materials", &MaterialPathsOf, &SetMaterialPaths);
}

void DescribeMaterials(FieldTable<SkinnedMeshRenderer>& table) {
    table.Property("materials", &MaterialPathsOf, &SetMaterialPaths);
}

// An image's own fields are described with its class; only the sprite is added here, because its
// getter needs SpriteLibrary to turn a sprite back into a path.
void DescribeSprite(FieldTable<Image>& table) {
    table.Property("sprite", &SpritePathOf, &SetSpritePath);
}

void DescribeController(FieldTable<Animator>& table) {
    table.Property("controller", &ControllerPathOf, &SetControllerPath);
}

}  // namespace

// Fills the registry in one pass. The strings are the content names, separate from the C++ class
// names: a class can be renamed freely, but changing its string breaks the content that names it.
void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterContainerComponents(registry);

    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<CharacterJoint>("CharacterJoint");

    registry.Register<NavMeshAgent>("NavMeshAgent");

    // The lambda's parameter type picks the right DescribeMaterials. The bare function name stands
    // for two overloads, so it can't be handed over as plainly as DescribeController is below.
    registry.Register<MeshRenderer>("MeshRenderer",
                                    [](FieldTable<MeshRenderer>& t) { DescribeMaterials(t); });
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer",
                                           [](FieldTable<SkinnedMeshRenderer>& t) { DescribeMaterials(t); });
    registry.Register<Light>("Light");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<PostProcessVolume>("PostProcessVolume");

    registry.Register<Animator>("Animator", &DescribeController);

    // The texture describers for Camera and RawImage come from RenderTextureFields.h, so the
    // camera that draws into a texture and the image that shows it resolve their paths in the same
    // way.
    registry.Register<Camera>("Camera", &DescribeCameraTexture);
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<StateDrivenCamera>("StateDrivenCamera");
    registry.Register<CameraBrain>("CameraBrain");
    registry.Register<DollyPath>("DollyPath");
    registry.Register<DollyCart>("DollyCart");
    registry.Register<PathFollower>("PathFollower");
    registry.Register<ImpulseSource>("ImpulseSource");
    registry.Register<ImpulseListener>("ImpulseListener");

    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image", &DescribeSprite);
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<Slider>("Slider");
    registry.Register<Dropdown>("Dropdown");
    registry.Register<InputField>("InputField");
    registry.Register<RawImage>("RawImage", &DescribeRawImageTexture);
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
}

}  // namespace engine
