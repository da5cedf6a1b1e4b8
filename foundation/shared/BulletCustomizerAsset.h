#pragma once

// A machine gun's bullet look, authored as a data asset of its own and named by the gun's record:
// the colour of the bullet's particles and the local scale of its particle effect.

#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Game::Scripts::Drone {

struct BulletCustomizerAsset {
    // A fresh asset's values are all zero, as for the configuration records.
    engine::Color Color = engine::Color::clear;
    engine::Vector3 scale;

    static void DescribeFields(engine::FieldTable<BulletCustomizerAsset>& t);
};

}  // namespace Game::Scripts::Drone
