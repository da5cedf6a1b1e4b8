/*
 * Turns a template into a placed object. The public overloads differ in where the tree goes, under
 * a parent or as a root of the default scene, and in whether a world pose is given. Each builds
 * the tree detached and hands it to AddChild or AddRoot with one combined preparation step.
 */
#include "engine/core/Instantiate.h"

#include <optional>
#include <stdexcept>

#include "engine/core/SceneRoots.h"
#include "engine/core/Services.h"

namespace engine {

namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

std::unique_ptr<GameObject> BuildTree(const IObjectFactory& factory, Services& services) {
    auto tree = factory.Build(services);
    if (!tree) throw std::runtime_error("Instantiate: template '" + factory.Name() + "' built no object");
    return tree;
}

GameObject::Preparation PoseThenPrepare(const std::optional<Pose>& pose,
                                        const GameObject::Preparation& prepare) {
    // The pose is copied but prepare is held by reference, so the returned function must not
    // outlive the caller's prepare. AddChild runs it before returning and does not store it.
    return [pose, &prepare](GameObject& placed) {
        // A world pose needs the parent chain, so it is set once the tree is placed. It comes
        // before prepare, which therefore sees the final position.
        if (pose) placed.GetTransform().SetPositionAndRotation(pose->position, pose->rotation);
        if (prepare) prepare(placed);
    };
}

GameObject& UnderParent(const IObjectFactory& factory, Transform& parent, const std::optional<Pose>& pose,
                        const GameObject::Preparation& prepare) {
    GameObject& parentObject = parent.GetGameObject();
    // The services come from the parent, so the tree is built for the same world; AddChild rejects
    // one from another.
    return parentObject.AddChild(BuildTree(factory, parentObject.GetServices()),
                                 PoseThenPrepare(pose, prepare));
}

GameObject& InActiveScene(Services& services, const IObjectFactory& factory, const std::optional<Pose>& pose,
                          const GameObject::Preparation& prepare) {
    SceneRoots* scene = services.GetRegistry().DefaultScene();
    // Checked before the template is built, so a missing scene costs no construction.
    if (!scene) {
        throw std::logic_error("Instantiate: template '" + factory.Name() +
                               "' needs a parent, as no scene is active");
    }
    return scene->AddRoot(BuildTree(factory, services), PoseThenPrepare(pose, prepare));
}

}  // namespace

GameObject& Instantiate(const IObjectFactory& factory, Transform& parent,
                        const GameObject::Preparation& prepare) {
    return UnderParent(factory, parent, std::nullopt, prepare);
}

GameObject& Instantiate(const IObjectFactory& factory, Transform& parent, Vector3 position,
                        Quaternion rotation, const GameObject::Preparation& prepare) {
    return UnderParent(factory, parent, Pose{position, rotation}, prepare);
}

GameObject& Instantiate(Services& services, const IObjectFactory& factory, Vector3 position,
                        Quaternion rotation, const GameObject::Preparation& prepare) {
    return InActiveScene(services, factory, Pose{position, rotation}, prepare);
}

GameObject& Instantiate(Services& services, const IObjectFactory& factory,
                        const GameObject::Preparation& prepare) {
    return InActiveScene(services, factory, std::nullopt, prepare);
}

}  // namespace engine
