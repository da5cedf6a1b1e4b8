/*
 * Keeps one screen pointer on a target object by recomputing it after each camera update. Setup
 * stores the target and the camera system, Listen subscribes UpdatePointer, and disabling the
 * component drops that subscription until it is enabled again. UpdatePointer measures the target
 * against the camera, lets PlacePointer choose the outcome, then applies it to the rect and the
 * two icons. The merge flag is applied last and overrides whatever the placement showed.
 */
#include "battle-ui/arrows/QuestPointer.h"

#include <cmath>
#include <numbers>

#include "battle-ui/arrows/PointerPlacement.h"
#include "battlefield/units/IDamageble.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

namespace {
// Raises the aim point one world unit above the target's origin; projection and depth use the
// raised point, while distance uses the origin.
constexpr engine::Vector3 AimOffset{0.0f, 1.0f, 0.0f};
}  // namespace

void QuestPointer::DescribeFields(engine::FieldTable<QuestPointer>& t) {
    t.Field("pointerRectTransform", &QuestPointer::pointerRectTransform)
        .Field("borderSize", &QuestPointer::borderSize)
        .Field("icons", &QuestPointer::icons)
        .Field("scaleFactor", &QuestPointer::scaleFactor)
        .Field("isVisible", &QuestPointer::isVisible);
}

void QuestPointer::Setup(Scripts::Units::IDamageble& target, engine::CameraSystem& cameras) {
    _target = &target.CharacterTransform().GetGameObject();
    target.OnDeath().Subscribe(*this, [this] { engine::Destroy(GetGameObject()); });
    _cameras = &cameras;
    // When the component is not active yet, OnEnable does the subscribing instead, with `_cameras`
    // already set by then.
    if (IsActiveAndEnabled()) Listen();
}

void QuestPointer::OnEnable() {
    // A null `_cameras` means Setup has not run, and Listen dereferences it unchecked.
    if (_cameras != nullptr) Listen();
}

void QuestPointer::OnDisable() {
    if (_afterUpdate) _afterUpdate->Dispose();
    // Clearing the handle matters as much as disposing it: Listen takes a non-null handle as a
    // live subscription and would not subscribe again.
    _afterUpdate = nullptr;
}

void QuestPointer::Listen() {
    _cameraCash = _cameras->MainCamera();
    // Setup and OnEnable can both get here, so this keeps a single listener. The camera is
    // refreshed first in either case.
    if (_afterUpdate) return;
    _afterUpdate = _cameras->AddAfterUpdateListener([this] { UpdatePointer(); });
}

void QuestPointer::ShowIcon(std::size_t index, bool show) const {
    // A pointer with fewer than two icons is allowed; the absent ones are skipped.
    if (index >= icons.size()) return;
    if (engine::Image* icon = icons[index].Get()) icon->SetEnabled(show);
}

void QuestPointer::UpdatePointer() {
    if (_isDead) return;
    engine::GameObject* target = _target.Get();
    if (target == nullptr) {
        // With the flag set, a later call returns at the top instead of asking for destruction
        // again.
        _isDead = true;
        engine::Destroy(GetGameObject());
        return;
    }
    engine::Camera* camera = _cameraCash.Get();
    if (camera == nullptr && _cameras != nullptr) {
        _cameraCash = _cameras->MainCamera();
        camera = _cameraCash.Get();
    }
    engine::RectTransform* rect = pointerRectTransform.Get();
    if (camera == nullptr || rect == nullptr || _cameras == nullptr) return;

    const engine::Vector3 targetPosition = target->GetTransform().Position();
    const engine::Vector3 aim = targetPosition + AimOffset;
    const engine::Transform& cameraTransform = camera->GetTransform();
    // Positive when the aim point is behind the camera. A camera at z = 0 looking along +z with
    // the aim at z = -5 gives (0 - (-5)) * 1 = 5.
    dot = engine::Vector3::Dot(cameraTransform.Position() - aim, cameraTransform.Forward());

    const engine::ScreenSize screen = _cameras->Screen();
    const PointerPlacement placement = PlacePointer({
        .screenPoint = camera->WorldToScreenPoint(aim),
        .behindDepth = dot,
        .distance = engine::Vector3::Distance(cameraTransform.Position(), targetPosition),
        .screenSize = {static_cast<float>(screen.width), static_cast<float>(screen.height)},
        .borderSize = borderSize,
        .scaleFactor = scaleFactor,
    });

    switch (placement.show) {
        case PointerShow::Hidden:
            ShowIcon(0, false);
            ShowIcon(1, false);
            return;
        case PointerShow::EdgeArrow:
            // The turn is taken from the anchored position the rect holds before the move below.
            RotateByAnchoredPos(*rect);
            rect->SetPosition({placement.screenPoint.x, placement.screenPoint.y});
            ShowIcon(0, true);
            ShowIcon(1, false);
            break;
        case PointerShow::Marker:
            rect->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            ShowIcon(0, false);
            // `isVisible` controls only the on-screen marker; the edge arrow ignores it.
            ShowIcon(1, isVisible);
            if (icons.size() > 1) {
                if (engine::Image* marker = icons[1].Get()) {
                    const float k = placement.markerScale;
                    if (auto* markerRect = marker->GetGameObject().GetComponent<engine::RectTransform>()) {
                        markerRect->SetLocalScale({k, k, k});
                    }
                }
            }
            rect->SetPosition({placement.screenPoint.x, placement.screenPoint.y});
            break;
    }
    if (isDublicate) {
        ShowIcon(0, false);
        ShowIcon(1, false);
    }
}

void QuestPointer::RotateByAnchoredPos(engine::RectTransform& rect) {
    engine::Vector2 a = rect.AnchoredPosition();
    const float length = std::sqrt(a.x * a.x + a.y * a.y);
    // A near-zero offset becomes (0, 0), for which atan2 returns 0, so the rect stays upright.
    a = length > 0.00001f ? engine::Vector2{a.x / length, a.y / length} : engine::Vector2{0.0f, 0.0f};
    // With x passed first, atan2 measures clockwise from the up axis, and the minus sign converts
    // that to a counter-clockwise z rotation. An anchored position of (100, 0) gives atan2(1, 0) =
    // 90 degrees, so z = -90 and the up axis points right.
    rect.SetLocalEulerAngles({0.0f, 0.0f, -std::atan2(a.x, a.y) * 180.0f / std::numbers::pi_v<float>});
}

}  // namespace Game::UI
