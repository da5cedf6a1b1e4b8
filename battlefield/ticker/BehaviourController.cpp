#include "battlefield/ticker/BehaviourController.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/reactive/AddTo.h"

namespace Game::Scripts::Infrastructure {

namespace {

// One failing state machine must not cost the rest of its bucket their turn, nor stall the cursor.
std::function<void()> Guarded(std::function<void()> action, engine::Component& owner) {
    return [action = std::move(action), owner = engine::Ref<engine::Component>(owner),
            typeName = engine::TypeName(typeid(owner))] {
        try {
            action();
        } catch (const std::exception& error) {
            const std::string where =
                owner ? owner->GetGameObject().Path() : std::string("a destroyed object");
            engine::Log::Error("BehaviourController: the action of " + typeName + " on '" + where +
                               "' failed: " + error.what());
        }
    };
}

}  // namespace

void BehaviourController::Initialize() {
    for (auto& bucket : _order) bucket = std::make_unique<engine::ReactiveCommand<>>();
}

void BehaviourController::Tick() {
    Bucket(_orderFrame).Execute();
    CalculateOrderFrame();
}

void BehaviourController::Dispose() {
    for (auto& bucket : _order) {
        if (bucket) bucket->Dispose();
    }
}

void BehaviourController::AddToOrder(std::function<void()> action, engine::Component& disposeUnit) {
    CalculateOrderFrame();
    // Owned by the object, so it runs whether the unit is enabled, disabled or dead; also held by the
    // component, whose action would otherwise outlive it if the component alone were destroyed.
    const engine::DisposablePtr subscription =
        Bucket(_orderFrame).Subscribe(disposeUnit.GetGameObject(), Guarded(std::move(action), disposeUnit));
    engine::AddTo(subscription, disposeUnit);
}

void BehaviourController::CalculateOrderFrame() {
    _orderFrame = _orderFrame + 1;
    if (_orderFrame > NumberOfBuckets - 1) _orderFrame = 0;
}

engine::ReactiveCommand<>& BehaviourController::Bucket(int index) {
    if (!_order[static_cast<std::size_t>(index)]) {
        throw std::logic_error("BehaviourController: used before its initialise hook made the buckets");
    }
    return *_order[static_cast<std::size_t>(index)];
}

}  // namespace Game::Scripts::Infrastructure
