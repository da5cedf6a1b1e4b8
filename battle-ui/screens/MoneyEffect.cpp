/*
 * Spawns a random number of coin copies, each with its own routine, while a parent routine waits
 * on a counter they share. A coin runs two moves in turn, a scatter around fromPos and a flight to
 * toPos, and each move reports its end through a shared flag that the routine waits on. Coins on
 * their way are listed in _moneyEffects, which a coin leaves on arrival and OnDisable empties.
 * Construct must supply the random source before an effect starts.
 */
#include "battle-ui/screens/MoneyEffect.h"

#include <memory>
#include <utility>

#include "battle-ui/screens/RoutineFlags.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fields/FieldTable.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/tween/EaseNames.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Game::UI {

void MoneyEffect::DescribeFields(engine::FieldTable<MoneyEffect>& t) {
    t.Field("moneyEffectElement", &MoneyEffect::moneyEffectElement)
        .Field("fromPos", &MoneyEffect::fromPos)
        .Field("toPos", &MoneyEffect::toPos)
        .Field("numberDispersion", &MoneyEffect::numberDispersion)
        .Field("sieDispersion", &MoneyEffect::sieDispersion)
        .Field("movementRadius", &MoneyEffect::movementRadius)
        .Field("fromEase", &MoneyEffect::fromEase)
        .Field("toEase", &MoneyEffect::toEase)
        .Field("fromTime", &MoneyEffect::fromTime)
        .Field("toTime", &MoneyEffect::toTime);
}

void MoneyEffect::Construct(engine::Random& random) {
    _random = &random;
}

void MoneyEffect::Effect(std::function<void()> oneEnd) {
    engine::StartRoutine(*this, AllEffectsWork(std::move(oneEnd)));
}

void MoneyEffect::StartCoins(int count, const std::shared_ptr<int>& finished) {
    for (int i = 0; i < count; ++i) {
        // Each closure holds its own share of the counter, so the counter lives as long as the
        // last coin that may still add to it.
        engine::StartRoutine(*this, MoneyEffectWork([finished] { ++*finished; }));
    }
}

engine::Routine MoneyEffect::AllEffectsWork(std::function<void()> oneEnd) {
    const int low = numberDispersion.x;
    const int high = numberDispersion.y;
    // The default pair 5 and 10 gives 5 to 9 coins. An equal or reversed pair skips the draw and
    // gives x, so 5 and 5 gives 5.
    const int count = high > low ? _random->Range(low, high) : low;
    // The references matter only when there are coins to fly. A missing one is logged and control
    // still reaches oneEnd, so the caller is not left waiting.
    if (count > 0 && (!moneyEffectElement.IsSet() || !fromPos || !toPos)) {
        engine::Log::Error("MoneyEffect on '" + GetGameObject().Path() +
                           "': moneyEffectElement, fromPos and toPos must be set; no coins fly");
    } else if (count > 0) {
        auto finished = std::make_shared<int>(0);
        StartCoins(count, finished);
        co_await UntilCount(finished, count);
    }
    if (oneEnd) oneEnd();
}

engine::Routine MoneyEffect::MoneyEffectWork(std::function<void()> endEffect) {
    engine::GameObject& copy = engine::Instantiate(moneyEffectElement.Factory(), GetTransform());
    auto* coin = copy.GetComponent<engine::RectTransform>();
    if (coin == nullptr) {
        engine::Log::Error("MoneyEffect on '" + GetGameObject().Path() +
                           "': the coin template has no rectangle");
        engine::Destroy(copy);
        // A coin that could not be made still counts as finished; otherwise the parent would wait
        // for a total that is never reached.
        if (endEffect) endEffect();
        co_return;
    }
    // Listed before the first wait, so OnDisable can find the coin at any later point of its way.
    _moneyEffects.emplace_back(coin);
    coin->SetPosition(fromPos->Position());
    engine::Transform& transform = copy.GetTransform();

    const float size = _random->Range(sieDispersion.x, sieDispersion.y);
    // The scale and the move draw their jitter separately, so with fromTime 0.4 each lasts between
    // 0.3 and 0.5 seconds and they may end apart. Only the move is waited for.
    engine::Tween::Scale(transform, size, fromTime + _random->Range(-0.1f, 0.1f));
    const engine::Vector2 scatter = _random->InsideUnitCircle() * movementRadius;
    auto burstDone = std::make_shared<bool>(false);
    engine::Tween::AnchoredMove(*coin, fromPos->AnchoredPosition() + scatter,
                                fromTime + _random->Range(-0.1f, 0.1f))
        .SetEase(engine::EaseFromName(fromEase, "MoneyEffect.fromEase"))
        .OnComplete([burstDone] { *burstDone = true; });
    co_await UntilSet(burstDone);

    engine::Tween::Scale(transform, 1.0f, toTime + _random->Range(-0.1f, 0.1f));
    auto flightDone = std::make_shared<bool>(false);
    // The flight takes a fixed second; toTime governs only the scale back to 1, which at 0.6 lasts
    // 0.5 to 0.7 seconds. toPos is checked again because time has passed since the first check;
    // without it the coin stays in place for that second and still finishes.
    engine::Tween::Move(*coin, toPos ? toPos->Position() : coin->Position(), 1.0f)
        .SetEase(engine::EaseFromName(toEase, "MoneyEffect.toEase"))
        .OnComplete([flightDone] { *flightDone = true; });
    co_await UntilSet(flightDone);

    const engine::Ref<engine::RectTransform> arrived(coin);
    // Taken off the list before the copy is destroyed, so CoinsInFlight no longer counts it when
    // endEffect runs.
    std::erase(_moneyEffects, arrived);
    engine::Destroy(copy);
    if (endEffect) endEffect();
}

void MoneyEffect::OnDisable() {
    for (auto it = _moneyEffects.rbegin(); it != _moneyEffects.rend(); ++it) {
        if (engine::RectTransform* coin = it->Get()) {
            // The tweens go first, so none is left moving an object that is being destroyed.
            engine::Tween::KillAll(coin->GetGameObject());
            engine::Destroy(coin->GetGameObject());
        }
    }
    _moneyEffects.clear();
}

}  // namespace Game::UI
