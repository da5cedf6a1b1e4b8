/*
 * Supplies the overloads that let these enumerations and plain records appear in content. The
 * DescribeEnum overloads are told apart by the type of their unnamed argument, whose value is not
 * used, and each returns a span over a constant table of names and values. The
 * DescribeRecordFields overloads add members to a FieldTable by pointer.
 */
#pragma once

// Content names of the visual floor's enumerations and the fields of its plain records.

#include <span>

#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"
#include "engine/visual/BlendShape.h"
#include "engine/visual/ColorGrade.h"
#include "engine/visual/Light.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/PrimitiveShape.h"

namespace engine {

inline std::span<const EnumName<PrimitiveShape>> DescribeEnum(PrimitiveShape) {
    // The table is static because the returned span does not own its elements; a plain local array
    // would leave it dangling.
    static constexpr EnumName<PrimitiveShape> names[] = {
        {"Box", PrimitiveShape::Box},         {"Sphere", PrimitiveShape::Sphere},
        {"Capsule", PrimitiveShape::Capsule}, {"Cylinder", PrimitiveShape::Cylinder},
        {"Plane", PrimitiveShape::Plane},     {"Model", PrimitiveShape::Model}};
    return names;
}

// A new light type needs a row here, or this table has no name for it.
inline std::span<const EnumName<LightType>> DescribeEnum(LightType) {
    static constexpr EnumName<LightType> names[] = {{"Directional", LightType::Directional},
                                                    {"Point", LightType::Point}};
    return names;
}

inline std::span<const EnumName<ParticleSystemStopAction>> DescribeEnum(ParticleSystemStopAction) {
    static constexpr EnumName<ParticleSystemStopAction> names[] = {
        {"None", ParticleSystemStopAction::None},
        {"Disable", ParticleSystemStopAction::Disable},
        {"Destroy", ParticleSystemStopAction::Destroy}};
    return names;
}

inline void DescribeRecordFields(FieldTable<ColorGrade>& table) {
    table.Field("tint", &ColorGrade::tint)
        .Field("saturation", &ColorGrade::saturation)
        .Field("brightness", &ColorGrade::brightness);
}

inline void DescribeRecordFields(FieldTable<BlendShape>& table) {
    table.Field("name", &BlendShape::name)
        .Field("fullScale", &BlendShape::fullScale)
        .Field("fullOffset", &BlendShape::fullOffset);
}

}  // namespace engine
