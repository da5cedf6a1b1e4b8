#pragma once

// The buses the sound service stops by name; the audio content must route the matching sounds to them.

#include <string_view>

namespace Game::Scripts::Infrastructure::SoundBuses {

// droneKamikadzeMovement
inline constexpr std::string_view KamikadzeDrone = "KamikadzeDrone";
// rocketTargetAcquisition
inline constexpr std::string_view RocketAcquisition = "RocketAcquisition";
// rocketTargetDetection
inline constexpr std::string_view RocketDetection = "RocketDetection";

}  // namespace Game::Scripts::Infrastructure::SoundBuses
