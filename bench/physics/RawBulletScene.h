#pragma once

// The battle scene in a bare Bullet world with the settings our physics world gives its bodies (friction,
// damping, continuous collision, trigger flags), and nothing else: no trigger pass, no pose mirroring.
// The floor our step is measured against.

#include <memory>
#include <vector>

#include "bench/physics/BattleScene.h"

namespace engine::bench {

class RawBulletScene {
public:
    explicit RawBulletScene(const std::vector<BodySpec>& bodies);
    ~RawBulletScene();
    RawBulletScene(const RawBulletScene&) = delete;
    RawBulletScene& operator=(const RawBulletScene&) = delete;

    void Step(float fixedDelta);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine::bench
