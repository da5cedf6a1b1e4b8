#pragma once

// Moves its object along a dolly path at a speed (in its position units per second, scaled time),
// facing along the path. At an end of an open path it stops there; on a looped path it goes round.

#include "engine/camera/CameraTypes.h"
#include "engine/camera/DollyPath.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

class DollyCart : public Component {
public:
    static void DescribeFields(FieldTable<DollyCart>& table);

    DollyCart();

    DollyPath* Path() const { return path.Get(); }
    // Places the cart on the new path at once.
    void SetPath(DollyPath* newPath);
    PathUnits PositionUnits() const { return units; }
    void SetPositionUnits(PathUnits positionUnits);
    float Position() const { return position; }
    // Kept within the path (clamped or wrapped) and applied to the object at once.
    void SetPosition(float value);
    float Speed() const { return speed; }
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }

protected:
    void Update() override;

private:
    void Place();

    Ref<DollyPath> path;
    PathUnits units = PathUnits::Distance;
    float position = 0.0f;
    float speed = 0.0f;
};

}  // namespace engine
