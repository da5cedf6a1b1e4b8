#include "battle-ui/arrows/QuestPointer.h"

#include "battlefield/units/IDamageble.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

void QuestPointer::DescribeFields(engine::FieldTable<QuestPointer>& t) {
    t.Field("pointerRectTransform", &QuestPointer::pointerRectTransform)
        .Field("borderSize", &QuestPointer::borderSize)
        .Field("icons", &QuestPointer::icons)
        .Field("scaleFactor", &QuestPointer::scaleFactor)
        .Field("isVisible", &QuestPointer::isVisible);
}

void QuestPointer::Setup(Scripts::Units::IDamageble& target) {
    _target = &target.CharacterTransform().GetGameObject();
    target.OnDeath().Subscribe(*this, [this] { engine::Destroy(GetGameObject()); });
}

}  // namespace Game::UI
