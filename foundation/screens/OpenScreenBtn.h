#pragma once

// Opens a screen when the button on its own object is clicked.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Button.h"
#include "foundation/screens/UIScreen.h"

namespace Game::UI {

class OpenScreenBtn final : public engine::Component {
public:
    // Authored with the content.
    engine::Ref<UIScreen> _screen;

    static void DescribeFields(engine::FieldTable<OpenScreenBtn>& t) {
        t.Field("_screen", &OpenScreenBtn::_screen);
    }

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> btn;
};

}  // namespace Game::UI
