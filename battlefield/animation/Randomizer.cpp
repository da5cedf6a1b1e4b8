/*
 * Leaves at most one object of a list active, picked at random when the component starts.
 * Construct must have supplied the generator before Start, which throws without it. Empty entries
 * in the list are tolerated, but they still count in the draw.
 */
#include "battlefield/animation/Randomizer.h"

#include <stdexcept>

#include "battlefield/animation/VariantDraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fields/FieldTable.h"

namespace Game::Scripts::Units {

void Randomizer::DescribeFields(engine::FieldTable<Randomizer>& t) {
    t.Field("rndVariants", &Randomizer::rndVariants);
}

void Randomizer::Construct(engine::Random& random) {
    _random = &random;
}

void Randomizer::Start() {
    if (_random == nullptr) {
        throw std::logic_error("Randomizer on '" + GetGameObject().Path() + "' has no random generator");
    }
    // Everything is switched off before the draw, so the result doesn't depend on which variants
    // were left active in the content.
    for (const engine::Ref<engine::GameObject>& variant : rndVariants) {
        if (variant) {
            variant->SetActive(false);
        }
    }
    if (const auto index = DrawVariantIndex(*_random, rndVariants.size())) {
        // If the drawn entry is empty, nothing is shown; there is no second draw.
        if (const engine::Ref<engine::GameObject>& chosen = rndVariants[*index]) {
            chosen->SetActive(true);
        }
    }
}

}  // namespace Game::Scripts::Units
