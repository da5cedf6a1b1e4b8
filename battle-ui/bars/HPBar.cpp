#include "battle-ui/bars/HPBar.h"

#include "battlefield/buildings/BuildingController.h"
#include "battlefield/units/IDamageble.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

void HPBar::DescribeFields(engine::FieldTable<HPBar>& t) {
    t.Field("pointerRectTransform", &HPBar::pointerRectTransform)
        .Field("dy", &HPBar::dy)
        .Field("hp", &HPBar::hp)
        .Field("canvasGroup", &HPBar::_canvasGroup)
        .Field("curve", &HPBar::_curve);
}

void HPBar::SetTarget(Scripts::Building::BuildingController& target) {
    Follow(target, target.health);
    target.OnObjectDestroy().First().Subscribe(*this, [this] { engine::Destroy(GetGameObject()); });
}

void HPBar::SetTarget(Scripts::Units::IDamageble& target) {
    Follow(target, target.HP());
    target.OnDeath().First().Subscribe(*this, [this] { engine::Destroy(GetGameObject()); });
}

void HPBar::Follow(Scripts::Units::IDamageble& target, float startHp) {
    _startHp = startHp;
    target.OnDeath().Subscribe(*this, [this] { engine::Destroy(GetGameObject()); });
    target.OnDamage().Subscribe(*this, [this](float left) { UpadateHPBar(left); });
    targetPosition = &target.CharacterTransform().GetGameObject();
    if (engine::Image* fill = hp.Get()) fill->SetFillAmount(1.0f);
    _timer = 0.0f;
}

void HPBar::UpadateHPBar(float actualHp) {
    // A target set up with no hit points shows an empty bar rather than a division by zero.
    if (engine::Image* fill = hp.Get()) fill->SetFillAmount(_startHp > 0.0f ? actualHp / _startHp : 0.0f);
    _timer = 0.0f;
}

}  // namespace Game::UI
