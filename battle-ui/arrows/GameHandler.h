#pragma once

// Shows three fixed goals through the fixed-point pointer window, each until the camera comes within
// 40 units of it.

#include <array>
#include <memory>
#include <vector>

#include "battle-ui/arrows/Window_QuestPointer.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Game::UI {

class GameHandler final : public engine::Component {
public:
    // A goal is reached once the main camera is closer than this.
    static constexpr float ReachedDistance = 40.0f;
    static constexpr std::array<engine::Vector3, 3> Goals{engine::Vector3{200.0f, 45.0f, 0.0f},
                                                          engine::Vector3{190.0f, -32.0f, 0.0f},
                                                          engine::Vector3{-70.0f, 200.0f, 0.0f}};

    static void DescribeFields(engine::FieldTable<GameHandler>& t);

    GameHandler();

    void Construct(engine::CameraSystem& cameras);

    // Set with the scene.
    engine::Ref<Window_QuestPointer> windowQuestPointer;

    // Goals whose pointer is still shown.
    std::size_t GoalsLeft() const { return _goals.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::CameraSystem* _cameras = nullptr;
    std::vector<std::shared_ptr<Window_QuestPointer::QuestPointer>> _goals;
};

}  // namespace Game::UI
