/*
 * Builds and repaints a row of pip images from a template. Fill replaces the row and keeps a
 * reference to each pip's image; SetNumber then only swaps sprites on those references, so it does
 * nothing before a Fill that placed pips.
 */
#include "battle-ui/hud/Counter.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"

namespace Game::UI {

void Counter::DescribeFields(engine::FieldTable<Counter>& t) {
    t.Field("counterPrefab", &Counter::counterPrefab).Field("icons", &Counter::icons);
}

void Counter::Fill(int number) {
    Clear();
    // Clear destroys the objects but leaves their references in the list, so the list is emptied
    // separately.
    counters.clear();
    if (number <= 0) return;
    if (!counterPrefab.IsSet()) {
        throw std::logic_error("Counter on '" + GetGameObject().Path() + "' has no counterPrefab to fill " +
                               std::to_string(number) + " pips with");
    }
    for (int i = 0; i < number; ++i) {
        engine::GameObject& pip = engine::Instantiate(counterPrefab.Factory(), GetTransform());
        auto* image = pip.GetComponent<engine::Image>();
        if (image == nullptr) {
            // This pip is not in the list yet, so a later Clear would not find it; the pips placed
            // before it are listed and stay.
            engine::Destroy(pip);
            throw std::logic_error("Counter on '" + GetGameObject().Path() + "': the pip template \"" +
                                   counterPrefab.path + "\" has no Image at its root");
        }
        counters.emplace_back(image);
    }
}

void Counter::SetNumber(int index) {
    if (counters.empty()) return;
    if (icons.size() < 2 || !icons[0].IsSet() || !icons[1].IsSet()) {
        throw std::logic_error("Counter on '" + GetGameObject().Path() +
                               "' needs two icons, a loaded and an empty salvo");
    }
    for (std::size_t i = 0; i < counters.size(); ++i) {
        if (!counters[i]) continue;
        // With four pips and an index of 2, pips 0 and 1 show loaded and 2 and 3 empty; an index
        // of 0 or less empties them all.
        const bool loaded = static_cast<int>(i) < index;
        counters[i]->SetSprite(icons[loaded ? 0 : 1].Get());
        counters[i]->SetNativeSize();
    }
}

void Counter::Clear() {
    for (const engine::Ref<engine::Image>& pip : counters) {
        if (pip) engine::Destroy(pip->GetGameObject());
    }
}

}  // namespace Game::UI
