/*
 * Gives the camera enumerations their content names and the plain camera records their fields, as
 * overloads picked by type. A record's field may lead to another overload, as a blend's style
 * leads to the names of CameraBlendStyle. The functions are inline because they are defined in a
 * header, which several source files may include.
 */
#pragma once

// Content names of the camera floor's enumerations and the fields of its plain records.

#include <span>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/ImpulseDefinition.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/PathUnits.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"

namespace engine {

// The unnamed argument only picks the overload. Nothing makes the compiler ask for a row when the
// enumeration grows, so a new value must be added here by hand to have a content name.
inline std::span<const EnumName<CameraBody>> DescribeEnum(CameraBody) {
    static constexpr EnumName<CameraBody> names[] = {{"DoNothing", CameraBody::DoNothing},
                                                     {"FollowTarget", CameraBody::FollowTarget},
                                                     {"TrackedDolly", CameraBody::TrackedDolly}};
    return names;
}

// "DoNothing" is a body name as well; each enumeration has its own list, so the field's type
// decides which is meant.
inline std::span<const EnumName<CameraAim>> DescribeEnum(CameraAim) {
    static constexpr EnumName<CameraAim> names[] = {{"DoNothing", CameraAim::DoNothing},
                                                    {"LookAtTarget", CameraAim::LookAtTarget},
                                                    {"SameAsFollowTarget", CameraAim::SameAsFollowTarget}};
    return names;
}

inline std::span<const EnumName<FollowBinding>> DescribeEnum(FollowBinding) {
    static constexpr EnumName<FollowBinding> names[] = {{"WorldSpace", FollowBinding::WorldSpace},
                                                        {"TargetLocal", FollowBinding::TargetLocal}};
    return names;
}

// The enumeration and one of its values are both called PathUnits; the string stands for the
// value.
inline std::span<const EnumName<PathUnits>> DescribeEnum(PathUnits) {
    static constexpr EnumName<PathUnits> names[] = {{"PathUnits", PathUnits::PathUnits},
                                                    {"Distance", PathUnits::Distance},
                                                    {"Normalized", PathUnits::Normalized}};
    return names;
}

// Each row pairs a name with its value, so the rows need not follow the order of the enumeration.
inline std::span<const EnumName<FollowWrapMode>> DescribeEnum(FollowWrapMode) {
    static constexpr EnumName<FollowWrapMode> names[] = {{"Clamp", FollowWrapMode::Clamp},
                                                         {"Loop", FollowWrapMode::Loop},
                                                         {"PingPong", FollowWrapMode::PingPong}};
    return names;
}

inline std::span<const EnumName<CameraBlendStyle>> DescribeEnum(CameraBlendStyle) {
    static constexpr EnumName<CameraBlendStyle> names[] = {{"Cut", CameraBlendStyle::Cut},
                                                           {"Linear", CameraBlendStyle::Linear}};
    return names;
}

// "seconds" is a field for every style, so a "Cut" may carry one too.
inline void DescribeRecordFields(FieldTable<CameraBlend>& table) {
    table.Field("style", &CameraBlend::style).Field("seconds", &CameraBlend::seconds);
}

// Only the rotation amplitude has its unit in its content name; renaming it would break files that
// set it.
inline void DescribeRecordFields(FieldTable<ImpulseDefinition>& table) {
    table.Field("amplitude", &ImpulseDefinition::amplitude)
        .Field("rotationAmplitudeDegrees", &ImpulseDefinition::rotationAmplitudeDegrees)
        .Field("frequency", &ImpulseDefinition::frequency)
        .Field("direction", &ImpulseDefinition::direction)
        .Field("sustainTime", &ImpulseDefinition::sustainTime)
        .Field("decayTime", &ImpulseDefinition::decayTime)
        .Field("impactRadius", &ImpulseDefinition::impactRadius)
        .Field("dissipationDistance", &ImpulseDefinition::dissipationDistance);
}

// Pairs a state's name with a camera. Nothing here checks that the name belongs to a state of the
// animated target.
inline void DescribeRecordFields(FieldTable<StateDrivenCamera::Instruction>& table) {
    table.Field("stateName", &StateDrivenCamera::Instruction::stateName)
        .Field("camera", &StateDrivenCamera::Instruction::camera);
}

}  // namespace engine
