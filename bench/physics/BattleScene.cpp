/*
 * Generates the bodies of a physics scene as plain descriptions, drawn from fixed seeds so that
 * repeated calls with the same counts give the same scene. The battle scene is the ground, then
 * the scatter, then debris, bullets and detectors. The scatter has its own generator, so its size
 * does not move the rest; debris, bullets and detectors share a second one, so a change in the
 * debris count shifts where the bullets and detectors stand.
 */
#include "bench/physics/BattleScene.h"

#include <random>

namespace engine::bench {

std::vector<BodySpec> MakeStaticScatter(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f);
    std::uniform_real_distribution<float> size(0.5f, 6.0f);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);
    std::vector<BodySpec> bodies;
    for (int i = 0; i < count; ++i) {
        BodySpec body;
        switch (i % 3) {
            case 0:
                body.shape = BoxShape{{size(random), size(random), size(random)}};
                break;
            case 1:
                body.shape = SphereShape{size(random) * 0.5f};
                break;
            default:
                body.shape = CapsuleShape{size(random) * 0.25f, size(random)};
                break;
        }
        body.pose = {{across(random), size(random), across(random)},
                     Quaternion::Euler(0.0f, turn(random), 0.0f)};
        // Shapes repeat every 3 bodies and layers every 8, so 24 bodies cover every shape on each
        // of layers 0 to 7; bullets and detectors use 10 and 11.
        body.layer = i % 8;
        bodies.push_back(body);
    }
    return bodies;
}

std::vector<BodySpec> MakeBattleScene(const BattleSceneOptions& options) {
    std::vector<BodySpec> bodies;
    BodySpec ground;
    ground.shape = BoxShape{{200.0f, 1.0f, 200.0f}};
    // Sizes are full extents, so a slab 1 m thick centred at -0.5 has its top at y = 0.
    ground.pose.position = {0.0f, -0.5f, 0.0f};
    bodies.push_back(ground);
    for (const BodySpec& scattered : MakeStaticScatter(options.staticColliders)) {
        bodies.push_back(scattered);
    }
    std::mt19937 random(17);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f);
    for (int i = 0; i < options.debris; ++i) {
        BodySpec debris;
        debris.shape = BoxShape{{0.4f, 0.3f, 0.6f}};
        debris.motion = MotionType::Dynamic;
        debris.pose.position = {across(random), 10.0f, across(random)};
        bodies.push_back(debris);
    }
    for (int i = 0; i < options.bullets; ++i) {
        BodySpec bullet;
        bullet.shape = SphereShape{0.05f};
        bullet.isTrigger = true;
        bullet.motion = MotionType::Dynamic;
        bullet.useGravity = false;
        bullet.layer = 10;
        bullet.pose.position = {across(random), 20.0f, across(random)};
        bullet.velocity = {0.0f, -150.0f, 10.0f};
        bodies.push_back(bullet);
    }
    for (int i = 0; i < options.detectors; ++i) {
        BodySpec detector;
        detector.shape = CapsuleShape{0.6f, 2.0f};
        detector.isTrigger = true;
        detector.layer = 11;
        detector.pose.position = {across(random), 1.0f, across(random)};
        bodies.push_back(detector);
    }
    return bodies;
}

}  // namespace engine::bench
