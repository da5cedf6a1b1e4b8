/*
 * Flashes a canvas group on player hits and fades it frame by frame. The group's own alpha is the
 * only fade state: the hit listener sets it to 1 and Update takes it down. Without Construct
 * before Start no hit is heard.
 */
#include "battle-ui/feedback/HitReactor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/events/LevelEvents.h"

namespace Game::UI {

void HitReactor::DescribeFields(engine::FieldTable<HitReactor>& t) {
    t.Field("canvasGroup", &HitReactor::canvasGroup).Field("decrimentSpeed", &HitReactor::decrimentSpeed);
}

HitReactor::HitReactor() : Component(engine::Phase::Update) {}

void HitReactor::Construct(Scripts::Infrastructure::LevelEvents& levelEvents) {
    _levelEvents = &levelEvents;
}

void HitReactor::Start() {
    if (_levelEvents == nullptr) {
        engine::Log::Error("HitReactor on '" + GetGameObject().Path() + "' was not injected");
        return;
    }
    _levelEvents->OnPlayerHit().Subscribe(*this, [this](const Scripts::Drone::HitData& hit) {
        // Targets count here, not kills, so a hit that kills nobody flashes too.
        if (hit.NumberOfTargets > 0 && canvasGroup) canvasGroup->SetAlpha(1.0f);
    });
}

void HitReactor::Update() {
    engine::CanvasGroup* group = canvasGroup.Get();
    // The group keeps its alpha within 0..1.
    if (group != nullptr && group->Alpha() > 0.0f)
        group->SetAlpha(group->Alpha() - DeltaTime() * decrimentSpeed);
}

}  // namespace Game::UI
