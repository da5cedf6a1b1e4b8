#pragma once

// Makes a template's tree live. Awake and OnEnable of its components run top-down inside the call
// (where the tree is active), Start at the next frame's start. `prepare` runs on the placed tree just
// before it wakes: the point where the dependency-injection floor injects.

#include "engine/core/GameObject.h"
#include "engine/core/IObjectFactory.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Services;
class Transform;

// Under a parent, keeping the template's local values.
GameObject& Instantiate(const IObjectFactory& factory, Transform& parent,
                        const GameObject::Preparation& prepare = {});
// Under a parent, at a world position and rotation.
GameObject& Instantiate(const IObjectFactory& factory, Transform& parent, Vector3 position,
                        Quaternion rotation, const GameObject::Preparation& prepare = {});
// A root of the active scene, at a world position and rotation.
GameObject& Instantiate(Services& services, const IObjectFactory& factory, Vector3 position,
                        Quaternion rotation, const GameObject::Preparation& prepare = {});
// A root of the active scene, keeping the template's values.
GameObject& Instantiate(Services& services, const IObjectFactory& factory,
                        const GameObject::Preparation& prepare = {});

}  // namespace engine
