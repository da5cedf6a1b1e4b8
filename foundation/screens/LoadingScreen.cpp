/*
 * Polls a load from a routine that opens the screen, feeds the slider and finally closes it.
 */
#include "foundation/screens/LoadingScreen.h"

#include <stdexcept>
#include <utility>

#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"

namespace Game::UI {

void LoadingScreen::StartCheckProgress(engine::AsyncOperationPtr operation) {
    if (!operation)
        throw std::invalid_argument("LoadingScreen::StartCheckProgress: no load operation to follow");
    engine::StartRoutine(*this, CheckProgress(std::move(operation)));
}

engine::Routine LoadingScreen::CheckProgress(engine::AsyncOperationPtr operation) {
    Open();
    // A load already done here skips the loop: the slider keeps its value and Close directly
    // follows Open.
    while (!operation->IsDone()) {
        progress->SetValue(operation->Progress());
        co_await engine::NextFrame{};
    }
    Close();
}

}  // namespace Game::UI
