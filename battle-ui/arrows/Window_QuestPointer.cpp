/*
 * Keeps a list of arrows for fixed world points and repositions them on every Update, rather than
 * from a camera listener. CreatePointer copies the template and lists the result, which the caller
 * then shares and can hand back to DestroyPointer. UpdatePointers fetches the main camera once and
 * passes it to Place for each entry; Place shows the arrow only when PlacePointer asks for an edge
 * arrow. The end of the game empties the list. Construct has to run before Start, which uses the
 * level events without a null check.
 */
#include "battle-ui/arrows/Window_QuestPointer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "battle-ui/arrows/PointerPlacement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/LevelEvents.h"

namespace Game::UI {

namespace {
constexpr float minimumDirectionLength = 0.00001f;
}  // namespace

void Window_QuestPointer::DescribeFields(engine::FieldTable<Window_QuestPointer>& t) {
    t.Field("arrowTemplate", &Window_QuestPointer::arrowTemplate);
}

Window_QuestPointer::Window_QuestPointer() : Component(engine::Phase::Update) {}

void Window_QuestPointer::Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                                    engine::CameraSystem& cameras) {
    _levelEvents = &levelEvents;
    _cameras = &cameras;
}

void Window_QuestPointer::Start() {
    // The event's bool is ignored: the pointers go whichever value it carries.
    _levelEvents->OnGameEnd().Subscribe(*this, [this](bool) { DestroyAll(); });
}

std::shared_ptr<Window_QuestPointer::QuestPointer> Window_QuestPointer::CreatePointer(
    engine::Vector3 targetPosition) {
    if (!arrowTemplate.IsSet()) {
        engine::Log::Error("Window_QuestPointer on '" + GetGameObject().Path() +
                           "': arrowTemplate is not set, so the point gets no pointer");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(arrowTemplate.Factory(), GetTransform());
    // Ownership is shared between the list and the caller, so a caller's handle stays valid after
    // the pointer has been removed, though the object it refers to may be gone.
    auto pointer = std::make_shared<QuestPointer>();
    pointer->targetPosition = targetPosition;
    pointer->pointerGameObject = copy;
    pointer->pointerRectTransform = copy.GetComponent<engine::RectTransform>();
    if (!pointer->pointerRectTransform) {
        engine::Log::Error("Window_QuestPointer on '" + GetGameObject().Path() + "': the arrowTemplate '" +
                           arrowTemplate.path + "' has no RectTransform, so the point gets no pointer");
        // The copy already sits under the window at this point, so it is destroyed rather than
        // left behind as an arrow nobody places.
        engine::Destroy(copy);
        return nullptr;
    }
    // Listed only after both checks, so each entry started out with an object and a RectTransform.
    questPointerList.push_back(pointer);
    return pointer;
}

void Window_QuestPointer::DestroyPointer(const std::shared_ptr<QuestPointer>& pointer) {
    const auto found = std::find(questPointerList.begin(), questPointerList.end(), pointer);
    // A pointer that is not in the list is ignored, which makes a second removal, or one after
    // DestroyAll, harmless.
    if (pointer == nullptr || found == questPointerList.end()) return;
    questPointerList.erase(found);
    if (engine::GameObject* object = pointer->pointerGameObject.Get()) engine::Destroy(*object);
}

void Window_QuestPointer::DestroyAll() {
    for (const std::shared_ptr<QuestPointer>& pointer : questPointerList) {
        // The object may have been destroyed elsewhere; the Ref then yields null and only the
        // entry is dropped.
        if (engine::GameObject* object = pointer->pointerGameObject.Get()) engine::Destroy(*object);
    }
    questPointerList = {};
}

void Window_QuestPointer::Update() {
    UpdatePointers();
}

void Window_QuestPointer::UpdatePointers() {
    engine::Camera* camera = _cameras != nullptr ? _cameras->MainCamera() : nullptr;
    // Without a camera the arrows keep their last position and visibility. Place relies on this
    // check too, as it uses `_cameras` directly.
    if (camera == nullptr) return;
    for (const std::shared_ptr<QuestPointer>& pointer : questPointerList) Place(*pointer, *camera);
}

void Window_QuestPointer::Place(QuestPointer& pointer, engine::Camera& camera) {
    engine::GameObject* object = pointer.pointerGameObject.Get();
    engine::RectTransform* rect = pointer.pointerRectTransform.Get();
    if (object == nullptr || rect == nullptr) return;

    const engine::Transform& eye = camera.GetTransform();
    const engine::ScreenSize screen = _cameras->Screen();
    // A goal behind the camera, however far, keeps its arrow: the far-behind cut-off of the unit
    // pointers does not apply to goals.
    const float behind = engine::Vector3::Dot(eye.Position() - pointer.targetPosition, eye.Forward());
    const PointerPlacement placement = PlacePointer({
        .screenPoint = camera.WorldToScreenPoint(pointer.targetPosition),
        .behindDepth = std::min(behind, HiddenBehindDepth),
        .distance = engine::Vector3::Distance(eye.Position(), pointer.targetPosition),
        .screenSize = {static_cast<float>(screen.width), static_cast<float>(screen.height)},
        .borderSize = BorderSize,
        .scaleFactor = 1.0f,
    });
    // With the depth capped, the only other outcome here is Marker, meaning the point is on
    // screen.
    if (placement.show != PointerShow::EdgeArrow) {
        // Only the arrow's copy is deactivated, not the window, so Update keeps running and can
        // bring it back.
        object->SetActive(false);
        return;
    }

    // Turned about z by the direction's angle in the x-z plane, from the camera taken at z = 0.
    engine::Vector3 from = eye.Position();
    from.z = 0.0f;
    engine::Vector3 direction = pointer.targetPosition - from;
    // A direction too short to normalise becomes zero, and atan2(0, 0) then gives an angle of 0.
    direction =
        direction.Magnitude() < minimumDirectionLength ? engine::Vector3::zero : direction.Normalized();
    // Only x and z enter the angle. With the camera at (0, 0, 50) and the goal at (10, 0, 10),
    // `from` is the origin and the direction (10, 0, 10) gives 45 degrees.
    const float angle = std::atan2(direction.z, direction.x) * 180.0f / std::numbers::pi_v<float>;
    rect->SetLocalEulerAngles({0.0f, 0.0f, angle});

    rect->SetPosition({placement.screenPoint.x, placement.screenPoint.y});
    // Activated last, so an arrow that was hidden reappears already turned and in place.
    object->SetActive(true);
}

}  // namespace Game::UI
