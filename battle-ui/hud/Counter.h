#pragma once

// The HUD's row of rocket salvo pips: rebuilt with one copy of the pip template per salvo, each pip
// then showing a loaded or an empty salvo.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class Image;
}  // namespace engine

namespace Game::UI {

class Counter final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<Counter>& t);

    // Authored with the content: the template of one pip (an image at its root), and the sprites of
    // a loaded salvo (element 0) and an empty one (element 1).
    engine::TemplateHandle counterPrefab;
    std::vector<engine::SpriteHandle> icons;

    // Clears the row, then places `number` new pips under the counter, each with the template's sprite.
    void Fill(int number);
    // Pips before `index` show a loaded salvo, the others an empty one, each at its sprite's size.
    void SetNumber(int index);
    // Destroys every pip of the last Fill.
    void Clear();

    const std::vector<engine::Ref<engine::Image>>& Counters() const { return counters; }

private:
    std::vector<engine::Ref<engine::Image>> counters;
};

}  // namespace Game::UI
