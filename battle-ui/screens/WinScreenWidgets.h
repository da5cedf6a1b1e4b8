#pragma once

// The win screen's small holders: one kill-count row, and a row of stars.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

class EnemyDestroyedCell final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<EnemyDestroyedCell>& t);

    engine::Ref<engine::Text> number;
    engine::Ref<engine::Image> image;
};

class StarsPanel final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<StarsPanel>& t);

    // Stars up to `index` lit, the rest unlit.
    void SetStarsRank(int index);

    // 0: lit, 1: unlit.
    std::vector<engine::SpriteHandle> startSprites;
    std::vector<engine::Ref<engine::Image>> starsImages;
};

}  // namespace Game::UI
