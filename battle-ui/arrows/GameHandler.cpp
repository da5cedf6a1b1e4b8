/*
 * Creates a pointer in the window for each fixed goal at start, then measures the camera's
 * distance to the remaining goals on every update. The list of goals is shared state between the
 * two steps: an entry stays until its goal is reached.
 */
#include "battle-ui/arrows/GameHandler.h"

#include <algorithm>
#include <string>

#include "battle-ui/arrows/Window_QuestPointer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"

namespace Game::UI {

void GameHandler::DescribeFields(engine::FieldTable<GameHandler>& t) {
    t.Field("windowQuestPointer", &GameHandler::windowQuestPointer);
}

GameHandler::GameHandler() : Component(engine::Phase::Update) {}

void GameHandler::Construct(engine::CameraSystem& cameras) {
    _cameras = &cameras;
}

void GameHandler::Start() {
    Window_QuestPointer* window = windowQuestPointer.Get();
    if (window == nullptr) {
        engine::Log::Error("GameHandler on '" + GetGameObject().Path() +
                           "': windowQuestPointer is not set, so no goal is shown");
        return;
    }
    for (const engine::Vector3& goal : Goals) {
        // A goal for which the window returns no pointer is left out, so GoalsLeft does not count
        // it.
        if (auto pointer = window->CreatePointer(goal)) _goals.push_back(std::move(pointer));
    }
}

void GameHandler::Update() {
    Window_QuestPointer* window = windowQuestPointer.Get();
    engine::Camera* camera = _cameras != nullptr ? _cameras->MainCamera() : nullptr;
    if (window == nullptr || camera == nullptr) return;
    const engine::Vector3 eye = camera->GetTransform().Position();
    // A reached goal's pointer goes and its check stops.
    std::erase_if(_goals, [window, eye](const std::shared_ptr<Window_QuestPointer::QuestPointer>& goal) {
        // With the camera at the origin, the goal at (200, 45, 0) is 205 units away and stays. At
        // exactly 40 it still stays.
        if (engine::Vector3::Distance(eye, goal->targetPosition) >= ReachedDistance) return false;
        // Done before the entry is erased, while the list still holds its share of the pointer.
        window->DestroyPointer(goal);
        return true;
    });
}

}  // namespace Game::UI
