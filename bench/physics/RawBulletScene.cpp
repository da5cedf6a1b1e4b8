/*
 * Builds a Bullet dynamics world from a list of body descriptions and steps it. For each
 * description the constructor makes a shape and a rigid body, adds the body to the world and
 * stores both in Parts. Bullet holds plain pointers to them, so Parts owns them, and the
 * destructor takes the bodies out of the world before Parts frees anything.
 */
#include "bench/physics/RawBulletScene.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine::bench {
namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

btTransform ToBullet(const Pose& pose) {
    return btTransform(btQuaternion(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w),
                       ToBullet(pose.position));
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        const btVector3 half = ToBullet(box->size * 0.5f);
        auto result = std::make_unique<btBoxShape>(half);
        // A fifth of the smallest half extent, at most 0.04: debris of 0.4 x 0.3 x 0.6 has a
        // smallest half extent of 0.15 and gets 0.03.
        result->setMargin(std::min(0.04f, 0.2f * std::min({half.x(), half.y(), half.z()})));
        return result;
    }
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        return std::make_unique<btSphereShape>(sphere->radius);
    }
    const auto& capsule = std::get<CapsuleShape>(shape);
    // Bullet wants the length between the cap centres, not the full height: radius 0.6 and height
    // 2 give 0.8. A capsule wider than it is tall is held at 0 and becomes a sphere.
    return std::make_unique<btCapsuleShape>(capsule.radius,
                                            std::max(0.0f, capsule.height - 2.0f * capsule.radius));
}

}  // namespace

// Members are destroyed in reverse order, so bodies go before their shapes, and the world before
// the solver, broadphase and dispatcher it points to.
struct RawBulletScene::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btConvexShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

RawBulletScene::RawBulletScene(const std::vector<BodySpec>& specs) : parts(std::make_unique<Parts>()) {
    parts->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    parts->world.setForceUpdateAllAabbs(false);
    for (const BodySpec& spec : specs) {
        std::unique_ptr<btConvexShape> shape = MakeShape(spec.shape);
        const bool dynamic = spec.motion == MotionType::Dynamic;
        // Bullet treats zero mass as static; every dynamic body weighs 1 whatever its size.
        const float mass = dynamic ? 1.0f : 0.0f;
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (dynamic) {
            shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = ToBullet(spec.pose);
        info.m_friction = 0.6f;
        info.m_angularDamping = 0.05f;
        auto body = std::make_unique<btRigidBody>(info);
        if (spec.isTrigger) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        if (dynamic && !spec.isTrigger) {
            const float thinnest = SmallestExtent(spec.shape);
            body->setCcdMotionThreshold(0.5f * thinnest);
            body->setCcdSweptSphereRadius(0.4f * thinnest);
        }
        body->setDeactivationTime(0.0f);
        parts->world.addRigidBody(body.get());
        if (dynamic) {
            if (!spec.useGravity) {
                body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                // Adding the body to the world gave it the world's gravity, so this has to come
                // after addRigidBody.
                body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
            }
            body->setLinearVelocity(ToBullet(spec.velocity));
        }
        parts->shapes.push_back(std::move(shape));
        parts->bodies.push_back(std::move(body));
    }
}

RawBulletScene::~RawBulletScene() {
    for (const auto& body : parts->bodies) {
        parts->world.removeRigidBody(body.get());
    }
}

void RawBulletScene::Step(float fixedDelta) {
    // With zero substeps Bullet takes one step of exactly the given length instead of accumulating
    // time.
    parts->world.stepSimulation(fixedDelta, 0, fixedDelta);
}

}  // namespace engine::bench
