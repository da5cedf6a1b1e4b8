#pragma once

// Holds its object's body to another object's body, or to the world, at an anchor, the way a ragdoll's
// limbs hang together: the axis may swing up to swingLimit degrees from its rest direction and twist up
// to twistLimit degrees either way; both limits 0 make a ball joint that turns freely. Its object needs
// a collider and a Rigidbody. The joint exists while both bodies are in the physics world and comes and
// goes with them, so it waits for a connected collider that is enabled later and ends when either side
// goes away. The connected anchor and the rest rotation are taken from the transforms when the joint
// wakes, or when its connected body or anchor is set, so a ragdoll keeps the bind pose it was authored
// in however it is animated before it falls.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class PhysicsSystem;
class Rigidbody;

class CharacterJoint : public Component {
public:
    static void DescribeFields(FieldTable<CharacterJoint>& table);

    CharacterJoint() : Component(Phase::None) {}

    // Null fixes the joint to the world. Once a body is given, losing it ends the joint instead.
    Rigidbody* ConnectedBody() const { return connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // In the object's local frame; its scale applies.
    Vector3 Anchor() const { return anchor; }
    // Throws std::invalid_argument unless finite.
    void SetAnchor(Vector3 localAnchor);
    // The twist axis in the object's local frame; the swing cone opens around it.
    Vector3 Axis() const { return axis; }
    // Throws std::invalid_argument unless finite and not zero.
    void SetAxis(Vector3 localAxis);
    float SwingLimit() const { return swingLimit; }
    // Degrees; throw std::invalid_argument outside 0..180.
    void SetSwingLimit(float degrees);
    float TwistLimit() const { return twistLimit; }
    void SetTwistLimit(float degrees);

    // The joint in the physics world while it holds; invalid otherwise.
    JointId Id() const { return jointId; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    // Whether a change to object's body can change this joint: its own object, its connected body's,
    // or any when the connected body is gone (the joint must then end).
    bool MayHold(const GameObject& object) const;
    // Takes the connected anchor and rest rotation from the transforms as they stand.
    void Bind();
    // Makes, keeps or drops the joint to match the bodies now in the physics world.
    void Refresh();
    void Drop();
    // Anchor, axis or limits changed: a live joint is made again.
    void Remake();
    float CheckedLimit(float degrees, const char* method) const;

    PhysicsSystem* system = nullptr;
    // Its place in the system's joints, which are refreshed in that order.
    std::uint64_t key = 0;
    // The connected body's object it is filed under in the system, while it is.
    const GameObject* indexedConnected = nullptr;
    Ref<Rigidbody> connectedBody;
    bool hasConnectedBody = false;
    Vector3 anchor;
    Vector3 axis = Vector3::up;
    float swingLimit = 45.0f;
    float twistLimit = 20.0f;
    bool bound = false;
    Vector3 connectedAnchor;
    Quaternion restRotation;
    JointId jointId;
    ColliderId jointBody;
    ColliderId jointConnected;
};

}  // namespace engine
