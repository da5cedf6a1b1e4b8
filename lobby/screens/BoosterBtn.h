#pragma once

// One booster button of the lobby screen: an ad mark, the button, and the charge count after a
// fixed text.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

class BoosterBtn final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<BoosterBtn>& t);

    // The count text becomes stringIncrement followed by the number.
    void FillNumber(int value);
    // Shows or hides the ad mark.
    void SetReward(bool state);

    // Authored with the content.
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> number;
    std::string stringIncrement;
};

}  // namespace Game::UI
