#pragma once

// A window of pointers to fixed world points (goals rather than units): while a point is off screen,
// or behind the camera, its pointer waits at the screen border turned towards it; on screen it hides.
// Made and removed by whoever wants a goal shown (GameHandler); all go at the battle's end.

#include <memory>
#include <vector>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "foundation/events/LevelEvents.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Game::UI {

class Window_QuestPointer final : public engine::Component {
public:
    // Margin in screen pixels inside which a point counts as off screen; the border is inclusive.
    static constexpr float BorderSize = 100.0f;

    // One pointer: its world point and its copy of the arrow template.
    struct QuestPointer {
        engine::Vector3 targetPosition;
        engine::Ref<engine::GameObject> pointerGameObject;
        engine::Ref<engine::RectTransform> pointerRectTransform;
    };

    static void DescribeFields(engine::FieldTable<Window_QuestPointer>& t);

    Window_QuestPointer();

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents, engine::CameraSystem& cameras);

    // Set with the scene. The canvas places its elements in screen pixels, so the clamped screen point
    // is where the arrow goes: no canvas camera is needed.
    engine::TemplateHandle arrowTemplate;

    // A copy of the arrow under the window for the point; null (logged) without a usable template.
    std::shared_ptr<QuestPointer> CreatePointer(engine::Vector3 targetPosition);
    // Removes the pointer and its object; a pointer already removed (or gone with the battle) is left.
    void DestroyPointer(const std::shared_ptr<QuestPointer>& pointer);

    const std::vector<std::shared_ptr<QuestPointer>>& Pointers() const { return questPointerList; }

    // Places and shows or hides every pointer for the main camera's current view.
    void UpdatePointers();

protected:
    void Start() override;
    void Update() override;

private:
    void Place(QuestPointer& pointer, engine::Camera& camera);
    void DestroyAll();

    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    engine::CameraSystem* _cameras = nullptr;
    std::vector<std::shared_ptr<QuestPointer>> questPointerList;
};

}  // namespace Game::UI
