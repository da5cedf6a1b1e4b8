/*
 * Keeps a position along a path and puts the object there on each update and when the path or
 * position is set. These all go through Place, which brings the position into the path's range
 * before posing the object. Without a path the position still advances with the speed, but
 * unbounded, and the object stays put.
 */
#include "engine/camera/DollyCart.h"

#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"

namespace engine {

DollyCart::DollyCart() : Component(Phase::Update) {}

void DollyCart::SetPath(DollyPath* newPath) {
    path = Ref<DollyPath>(newPath);
    SetPosition(position);
}

void DollyCart::SetPositionUnits(PathUnits positionUnits) {
    // Converting by way of path units keeps the cart at the same spot: on a path 20 long, distance
    // 5 becomes normalized 0.25. Without a path the number stays and only its unit changes.
    if (DollyPath* current = path.Get())
        position = current->FromPathUnits(current->ToPathUnits(position, units), positionUnits);
    units = positionUnits;
}

void DollyCart::SetPosition(float value) {
    position = value;
    Place();
}

void DollyCart::Update() {
    if (speed != 0.0f) position += speed * GetServices().GetTime().DeltaTime();
    // Runs even at speed 0, so a resting cart follows a path that is moved or reshaped.
    Place();
}

void DollyCart::Place() {
    DollyPath* current = path.Get();
    if (!current) return;
    position = current->Standardize(position, units);
    const PathPose pose = current->EvaluatePose(position, units);
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

void DollyCart::DescribeFields(FieldTable<DollyCart>& table) {
    table.Property("path", &DollyCart::Path, &DollyCart::SetPath)
        .Property("positionUnits", &DollyCart::PositionUnits, &DollyCart::SetPositionUnits)
        .Property("position", &DollyCart::Position, &DollyCart::SetPosition)
        .Property("speed", &DollyCart::Speed, &DollyCart::SetSpeed);
}

}  // namespace engine
