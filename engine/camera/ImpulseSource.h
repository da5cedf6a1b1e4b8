#pragma once

// Generates camera shakes of its definition from where its object stands (or a given point).

#include "engine/camera/CameraTypes.h"
#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

class ImpulseSource : public Component {
public:
    static void DescribeFields(FieldTable<ImpulseSource>& table);

    ImpulseSource() = default;
    explicit ImpulseSource(const ImpulseDefinition& definition) : definition(definition) {}

    const ImpulseDefinition& Definition() const { return definition; }
    void SetDefinition(const ImpulseDefinition& value) { definition = value; }

    void GenerateImpulse(float force = 1.0f);
    void GenerateImpulseAt(Vector3 position, float force = 1.0f);

private:
    ImpulseDefinition definition;
};

}  // namespace engine
