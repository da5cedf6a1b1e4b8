#pragma once

// Content names and fields of the physics floor's components: BoxCollider, SphereCollider,
// CapsuleCollider, Rigidbody and CharacterJoint.

namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
