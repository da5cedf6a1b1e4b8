/*
 * Names the fields of two small components for the field table and swaps star pictures by rank.
 */
#include "battle-ui/screens/WinScreenWidgets.h"

#include "engine/fields/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"

namespace Game::UI {

void EnemyDestroyedCell::DescribeFields(engine::FieldTable<EnemyDestroyedCell>& t) {
    t.Field("number", &EnemyDestroyedCell::number).Field("image", &EnemyDestroyedCell::image);
}

void StarsPanel::DescribeFields(engine::FieldTable<StarsPanel>& t) {
    t.Field("startSprites", &StarsPanel::startSprites).Field("starsImages", &StarsPanel::starsImages);
}

void StarsPanel::SetStarsRank(int index) {
    // Both pictures are needed, so without either one the images keep what they show.
    if (startSprites.size() < 2 || !startSprites[0].IsSet() || !startSprites[1].IsSet()) return;
    for (std::size_t i = 0; i < starsImages.size(); ++i) {
        if (engine::Image* star = starsImages[i].Get()) {
            // Compared as int so that -1 leaves the stars unlit; as unsigned, -1 would light them
            // all. Index 1 with three images lights 0 and 1.
            star->SetSprite(static_cast<int>(i) <= index ? startSprites[0].Get() : startSprites[1].Get());
        }
    }
}

}  // namespace Game::UI
