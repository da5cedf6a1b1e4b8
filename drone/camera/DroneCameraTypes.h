#pragma once

// The drone camera rig's enumerations: the camera animator's states (their names are its triggers) and
// the kinds of camera shake, each the index of its impulse source.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/fields/EnumNames.h"

namespace Game::Scripts::Drone {

enum class CameraState : std::int32_t {
    Control = 0,
    LookAt = 1,
    Special = 2,
    Lobby = 3,
};

inline std::span<const engine::EnumName<CameraState>> DescribeEnum(CameraState) {
    static constexpr engine::EnumName<CameraState> names[] = {
        {"Control", CameraState::Control},
        {"LookAt", CameraState::LookAt},
        {"Special", CameraState::Special},
        {"Lobby", CameraState::Lobby},
    };
    return names;
}

// The animator trigger of a state.
constexpr std::string_view TriggerOf(CameraState state) {
    switch (state) {
        case CameraState::Control:
            return "Control";
        case CameraState::LookAt:
            return "LookAt";
        case CameraState::Special:
            return "Special";
        case CameraState::Lobby:
            return "Lobby";
    }
    return "";
}

enum class ImpulseType : std::int32_t {
    MachineGun = 0,
    Rocket = 1,
    Explosion = 2,
};

inline std::span<const engine::EnumName<ImpulseType>> DescribeEnum(ImpulseType) {
    static constexpr engine::EnumName<ImpulseType> names[] = {
        {"MachineGun", ImpulseType::MachineGun},
        {"Rocket", ImpulseType::Rocket},
        {"Explosion", ImpulseType::Explosion},
    };
    return names;
}

}  // namespace Game::Scripts::Drone
