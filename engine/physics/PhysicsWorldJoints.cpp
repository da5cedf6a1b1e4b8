// The joint calls of PhysicsWorld: checking a description and turning it into a joint record.

#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine {
namespace {

// The prefix of each message thrown by the checks below; Named adds the id of the joint's body to
// it, so a failure can be traced to one description.
constexpr const char* kCreate = "PhysicsWorld::CreateJoint";

std::string Named(const JointDesc& desc) {
    return std::string(kCreate) + ": joint of collider " + std::to_string(desc.body.value);
}

void RequireFinite(Vector3 value, const JointDesc& desc, const char* field) {
    if (!value.IsFinite()) {
        throw std::invalid_argument(Named(desc) + ": " + field + " must be finite");
    }
}

void RequireLimit(float degrees, const JointDesc& desc, const char* field) {
    // The test is written as a negated range because every comparison with NaN is false: NaN
    // therefore throws here, while a test for below 0 or above 180 would let it pass.
    if (!(degrees >= 0.0f && degrees <= 180.0f)) {
        throw std::invalid_argument(Named(desc) + ": " + field + " must be 0..180 degrees, got " +
                                    std::to_string(degrees));
    }
}

void Validate(const JointDesc& desc) {
    if (desc.connectedBody && *desc.connectedBody == desc.body) {
        throw std::invalid_argument(Named(desc) + ": a collider cannot be jointed to itself");
    }
    RequireFinite(desc.anchor, desc, "anchor");
    RequireFinite(desc.connectedAnchor, desc, "connectedAnchor");
    RequireFinite(desc.axis, desc, "axis");
    // This is a squared length, so an axis shorter than about 1e-6 counts as zero. CreateJoint
    // normalizes the axis afterwards and needs a usable direction.
    if (desc.axis.SqrMagnitude() < 1e-12f) {
        throw std::invalid_argument(Named(desc) + ": axis must not be zero");
    }
    RequireLimit(desc.swingLimit, desc, "swingLimit");
    RequireLimit(desc.twistLimit, desc, "twistLimit");
    if (desc.restRotation && (!desc.restRotation->IsFinite() ||
                              Quaternion::Dot(*desc.restRotation, *desc.restRotation) < 1e-12f)) {
        throw std::invalid_argument(Named(desc) + ": restRotation must be a finite, non-zero quaternion");
    }
}

}  // namespace

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
    // Both lookups and Validate run before the record is built, so a description that is turned
    // down leaves no joint behind.
    const physics_detail::ColliderRecord& body = scene->Find(desc.body, "CreateJoint");
    const physics_detail::ColliderRecord* connected =
        desc.connectedBody ? &scene->Find(*desc.connectedBody, "CreateJoint") : nullptr;
    Validate(desc);
    auto joint = std::make_unique<physics_detail::JointRecord>();
    joint->kind = desc.kind;
    joint->body = desc.body;
    joint->connected = desc.connectedBody;
    joint->anchor = desc.anchor;
    joint->connectedAnchor = desc.connectedAnchor;
    // A joint without a connected collider uses the identity here, so its rest rotation is
    // measured against the world axes.
    const Quaternion connectedRotation =
        connected != nullptr ? connected->ownerPose.rotation : Quaternion::identity;
    // Rest is the body's rotation as seen from the connected one. With the connected body turned
    // 30 degrees about Y and the body 90, it is 60 about Y. A given rest rotation is only checked
    // to be finite and non-zero, hence the normalizing.
    const Quaternion rest = desc.restRotation
                                ? desc.restRotation->Normalized()
                                : Quaternion::Inverse(connectedRotation) * body.ownerPose.rotation;
    // At rest the two frames coincide in world space: connected * connectedFrame == body * frame.
    joint->frame = Quaternion::FromToRotation(Vector3::right, desc.axis.Normalized());
    // As body equals connected * rest in the rest pose, rest * frame is the body's joint frame
    // expressed in the connected body's space.
    joint->connectedFrame = (rest * joint->frame).Normalized();
    joint->swingRadians = desc.swingLimit * Mathf::Deg2Rad;
    joint->twistRadians = desc.twistLimit * Mathf::Deg2Rad;
    return scene->InsertJoint(std::move(joint)).id;
}

void PhysicsWorld::DestroyJoint(JointId joint) {
    scene->EraseJoint(joint);
}

bool PhysicsWorld::Contains(JointId joint) const {
    return scene->joints.contains(joint.value);
}

}  // namespace engine
