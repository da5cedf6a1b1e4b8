/*
 * Keeps one joint in the physics world in step with the two bodies it ties together. Bind records
 * where the parts stand relative to each other, and Refresh compares the colliders now carrying
 * the bodies with those the live joint was made from, then keeps, makes or drops it. Setters store
 * their value and go through Remake, since Refresh alone would keep a joint whose bodies have not
 * changed. While the component is disabled there is no system, so setters only store and bind.
 */
#include "engine/physics/CharacterJoint.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The collider carrying the body while both are in the physics world.
const Collider* CarrierOf(const Rigidbody* body) {
    if (body == nullptr) {
        return nullptr;
    }
    const Collider* collider = body->GetGameObject().GetComponent<Collider>();
    // A body counts only through the collider that claims it: a valid id shows that the collider
    // is registered, and AttachedRigidbody rules out a body that is being destroyed.
    return collider != nullptr && collider->Id().IsValid() && collider->AttachedRigidbody() == body ? collider
                                                                                                    : nullptr;
}

}  // namespace

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody = Ref<Rigidbody>(body);
    // Remembered apart from the reference, so that a reference that later reads null means a lost
    // body and not a joint to the world.
    hasConnectedBody = body != nullptr;
    if (system != nullptr) {
        // Unindexing uses the object recorded at the last indexing, so it still finds the old
        // body's entry although connectedBody has already changed.
        system->UnindexJoint(*this);
        system->IndexJoint(*this);
    }
    // Before Awake nothing is bound yet; Awake takes the pose with whatever body and anchor are
    // set by then.
    if (bound) {
        Bind();
    }
    Remake();
}

void CharacterJoint::SetAnchor(Vector3 localAnchor) {
    if (!localAnchor.IsFinite()) {
        throw std::invalid_argument("CharacterJoint::SetAnchor: the anchor must be finite (" +
                                    GetGameObject().Path() + ")");
    }
    anchor = localAnchor;
    if (bound) {
        Bind();
    }
    Remake();
}

void CharacterJoint::SetAxis(Vector3 localAxis) {
    // The bound is on the squared length, so axes shorter than about 1e-6 count as zero.
    if (!localAxis.IsFinite() || localAxis.SqrMagnitude() < 1e-12f) {
        throw std::invalid_argument("CharacterJoint::SetAxis: the axis must be finite and not zero (" +
                                    GetGameObject().Path() + ")");
    }
    axis = localAxis;
    Remake();
}

void CharacterJoint::SetSwingLimit(float degrees) {
    swingLimit = CheckedLimit(degrees, "SetSwingLimit");
    Remake();
}

void CharacterJoint::SetTwistLimit(float degrees) {
    twistLimit = CheckedLimit(degrees, "SetTwistLimit");
    Remake();
}

float CharacterJoint::CheckedLimit(float degrees, const char* method) const {
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(degrees >= 0.0f && degrees <= 180.0f)) {
        throw std::invalid_argument(std::string("CharacterJoint::") + method +
                                    ": the limit must be 0..180 degrees, got " + std::to_string(degrees) +
                                    " (" + GetGameObject().Path() + ")");
    }
    return degrees;
}

void CharacterJoint::Awake() {
    Bind();
    bound = true;
}

void CharacterJoint::OnEnable() {
    PhysicsSystem::Of(*this).AddJoint(*this);
}

void CharacterJoint::OnDisable() {
    if (system != nullptr) {
        system->RemoveJoint(*this);
    }
}

bool CharacterJoint::MayHold(const GameObject& object) const {
    if (&GetGameObject() == &object) {
        return true;
    }
    const Rigidbody* other = connectedBody.Get();
    return hasConnectedBody && (other == nullptr || &other->GetGameObject() == &object);
}

// Example: with the connected body at (0, 1, 0), unrotated, and the world anchor at (0, 3, 0),
// connectedAnchor becomes (0, 2, 0). Without a connected body it stays (0, 3, 0), in world space.
void CharacterJoint::Bind() {
    const Transform& own = GetTransform();
    const Vector3 worldAnchor = own.TransformPoint(anchor);
    if (const Rigidbody* other = connectedBody.Get()) {
        const Transform& frame = other->GetTransform();
        const Quaternion inverse = Quaternion::Inverse(frame.Rotation());
        // The connected owner's frame in the physics world is unscaled, like its pose.
        connectedAnchor = inverse * (worldAnchor - frame.Position());
        restRotation = inverse * own.Rotation();
    } else {
        connectedAnchor = worldAnchor;
        restRotation = own.Rotation();
    }
}

void CharacterJoint::Refresh() {
    if (system == nullptr) {
        return;
    }
    PhysicsWorld& world = system->World();
    // Destroying either collider took the joint with it.
    if (jointId.IsValid() && !world.Contains(jointId)) {
        jointId = {};
    }
    const Collider* own = CarrierOf(GetGameObject().GetComponent<Rigidbody>());
    const Collider* other = hasConnectedBody ? CarrierOf(connectedBody.Get()) : nullptr;
    // Both ends must be carried by different colliders; a joint to the world needs just its own.
    const bool wanted = own != nullptr && (!hasConnectedBody || (other != nullptr && other != own));
    const ColliderId body = own != nullptr ? own->Id() : ColliderId{};
    const ColliderId connected = other != nullptr ? other->Id() : ColliderId{};
    if (jointId.IsValid() && wanted && body == jointBody && connected == jointConnected) {
        return;
    }
    Drop();
    if (!wanted) {
        return;
    }
    JointDesc desc;
    desc.kind = swingLimit == 0.0f && twistLimit == 0.0f ? JointKind::Ball : JointKind::Character;
    desc.body = body;
    if (other != nullptr) {
        desc.connectedBody = connected;
    }
    // The physics frame has no scale, so it is applied here: anchor (0, 1, 0) under a scale of 2
    // becomes (0, 2, 0).
    desc.anchor = Vector3::Scale(anchor, GetTransform().LossyScale());
    desc.connectedAnchor = connectedAnchor;
    desc.axis = axis;
    desc.swingLimit = swingLimit;
    desc.twistLimit = twistLimit;
    desc.restRotation = restRotation;
    jointId = world.CreateJoint(desc);
    jointBody = body;
    jointConnected = connected;
}

void CharacterJoint::Drop() {
    if (system != nullptr && jointId.IsValid() && system->World().Contains(jointId)) {
        system->World().DestroyJoint(jointId);
    }
    jointId = {};
}

// Drop clears jointId, which keeps Refresh from returning early for unchanged bodies.
void CharacterJoint::Remake() {
    Drop();
    Refresh();
}

void CharacterJoint::DescribeFields(FieldTable<CharacterJoint>& table) {
    table.Property("connectedBody", &CharacterJoint::ConnectedBody, &CharacterJoint::SetConnectedBody)
        .Property("anchor", &CharacterJoint::Anchor, &CharacterJoint::SetAnchor)
        .Property("axis", &CharacterJoint::Axis, &CharacterJoint::SetAxis)
        .Property("swingLimit", &CharacterJoint::SwingLimit, &CharacterJoint::SetSwingLimit)
        .Property("twistLimit", &CharacterJoint::TwistLimit, &CharacterJoint::SetTwistLimit);
}

}  // namespace engine
