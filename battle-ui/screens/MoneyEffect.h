#pragma once

// The win screen's coins: a burst of copies of a coin that scatter around one point and fly into the
// money counter; the end action runs once every coin has arrived.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Game::UI {

class MoneyEffect final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<MoneyEffect>& t);

    void Construct(engine::Random& random);

    // Starts AllEffectsWork on this component.
    void Effect(std::function<void()> oneEnd);
    // Coins drawn from numberDispersion (x inclusive, y exclusive; x when equal); runs oneEnd when all
    // have arrived, at once when there are none.
    engine::Routine AllEffectsWork(std::function<void()> oneEnd);

    std::size_t CoinsInFlight() const { return _moneyEffects.size(); }

    engine::TemplateHandle moneyEffectElement;
    engine::Ref<engine::RectTransform> fromPos;
    engine::Ref<engine::RectTransform> toPos;
    engine::Vector2Int numberDispersion{5, 10};
    engine::Vector2 sieDispersion{1.0f, 1.5f};
    float movementRadius = 100.0f;
    std::string fromEase = "OutQuad";
    std::string toEase = "InQuad";
    float fromTime = 0.4f;
    float toTime = 0.6f;

protected:
    void OnDisable() override;

private:
    void StartCoins(int count, const std::shared_ptr<int>& finished);
    engine::Routine MoneyEffectWork(std::function<void()> endEffect);

    engine::Random* _random = nullptr;
    std::vector<engine::Ref<engine::RectTransform>> _moneyEffects;
};

}  // namespace Game::UI
