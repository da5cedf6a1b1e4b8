#pragma once

// How one navigation agent moves: size, speed and where it may walk; metres and seconds.

#include "engine/navigation/NavAreaMask.h"

namespace engine {

struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    // The agent stops once its remaining distance is at most this.
    float stoppingDistance = 0.0f;
    NavAreaMask areaMask = NavAreaMask::All();
};

}  // namespace engine
