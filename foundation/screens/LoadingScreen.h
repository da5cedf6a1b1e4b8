#pragma once

// The screen shown while a scene loads: open from the request until the load is done, its slider
// following the load's progress.

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Slider.h"
#include "foundation/screens/UIScreen.h"

namespace Game::UI {

class LoadingScreen final : public UIScreen {
public:
    // Authored with the content.
    engine::Ref<engine::Slider> progress;

    static void DescribeFields(engine::FieldTable<LoadingScreen>& t) {
        t.Inherit<UIScreen>().Field("progress", &LoadingScreen::progress);
    }

    // Opens the screen and follows the load once per frame, from this frame on, until it is done;
    // then closes the screen. Each load has a routine of its own.
    void StartCheckProgress(engine::AsyncOperationPtr operation);

private:
    engine::Routine CheckProgress(engine::AsyncOperationPtr operation);
};

}  // namespace Game::UI
