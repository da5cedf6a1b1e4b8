/*
 * Binds the asset's two members to the keys "Color" and "scale", by which content sets them.
 */
#include "foundation/shared/BulletCustomizerAsset.h"

#include "engine/fields/FieldTable.h"

namespace Game::Scripts::Drone {

void BulletCustomizerAsset::DescribeFields(engine::FieldTable<BulletCustomizerAsset>& t) {
    t.Field("Color", &BulletCustomizerAsset::Color).Field("scale", &BulletCustomizerAsset::scale);
}

}  // namespace Game::Scripts::Drone
