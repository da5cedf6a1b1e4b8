/*
 * Finds the runner that plays a game object's tweens and ends the tweens tied to that object.
 * KillAll first collects the addresses that count as the object's keys, then hands the runner a
 * predicate that tests each target by key and, failing that, by the object it watches.
 */
#include "engine/tween/ObjectTweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/tween/CurrentTweenRunner.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTarget.h"

namespace engine::Tween {

namespace {

bool BelongsTo(const Object* watched, const GameObject& object) {
    if (watched == nullptr) return false;
    if (watched == &object) return true;
    // The cast gives null for a watched object that is no component, and the answer is then false.
    const auto* component = dynamic_cast<const Component*>(watched);
    return component != nullptr && &component->GetGameObject() == &object;
}

}  // namespace

TweenRunner& TweenRunnerOf(const GameObject& object) {
    TweenSystem* system = object.GetServices().Find<TweenSystem>();
    return system ? system->Runner() : RequireCurrentTweenRunner("a tween of '" + object.Path() + "'");
}

std::size_t KillAll(GameObject& object, bool complete) {
    TweenRunner& runner = TweenRunnerOf(object);
    // The keys serve as bare addresses, compared and not dereferenced.
    std::vector<const void*> keys{&object, &object.GetTransform()};
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) keys.push_back(&object.GetComponentAt(i));
    return runner.KillMatching(
        [&](const TweenTarget& target) {
            return std::find(keys.begin(), keys.end(), target.Key()) != keys.end() ||
                   BelongsTo(target.WatchedObject(), object);
        },
        complete);
}

}  // namespace engine::Tween
