#include "engine/physics/detail/BulletJointFactory.h"

#include "engine/physics/detail/BulletConversions.h"

namespace engine::physics_detail {
namespace {

constexpr int kJointIterations = 40;

}  // namespace

std::unique_ptr<btTypedConstraint> MakeBulletConstraint(const JointRecord& joint, ColliderRecord& body,
                                                        ColliderRecord* connected) {
    // Bullet bodies sit at the shape's centre, turned like the owner, so only the offset moves.
    const btTransform frameA(ToBullet(joint.frame), ToBullet(joint.anchor - body.center));
    const Vector3 pivotB =
        connected != nullptr ? joint.connectedAnchor - connected->center : joint.connectedAnchor;
    const btTransform frameB(ToBullet(joint.connectedFrame), ToBullet(pivotB));
    // Bullet's shared fixed body stands for the world: static at the origin, never in a world.
    btRigidBody& bodyB = connected != nullptr ? *connected->body : btTypedConstraint::getFixedBody();
    std::unique_ptr<btTypedConstraint> constraint;
    if (joint.kind == JointKind::Ball) {
        constraint = std::make_unique<btPoint2PointConstraint>(*body.body, bodyB, frameA.getOrigin(),
                                                               frameB.getOrigin());
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(*body.body, bodyB, frameA, frameB);
        cone->setLimit(joint.swingRadians, joint.swingRadians, joint.twistRadians);
        constraint = std::move(cone);
    }
    // A body held far from its centre (a bob on a long rope) couples the constraint's rows through
    // its turning, and Bullet's ten sweeps leave such a joint visibly stretched.
    constraint->setOverrideNumSolverIterations(kJointIterations);
    return constraint;
}

}  // namespace engine::physics_detail
