#pragma once

// The hit flash: a canvas group shown at full alpha whenever a player's shot catches a target, and
// fading at its own rate.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "foundation/events/LevelEvents.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace Game::UI {

class HitReactor final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<HitReactor>& t);

    HitReactor();

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents);

    // Authored with the content: the flash, and the alpha it loses per second.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float decrimentSpeed = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
};

}  // namespace Game::UI
