#pragma once

// The analytics events the game sends besides those it hears on the bus: the tutorials' steps and the
// interrupted-game record's level end.

#include <string>

#include "engine/sdk/SdkTypes.h"

namespace Game {

class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;

    virtual void TutorialStartEvent(const std::string& placement) = 0;
    virtual void TutorialEndEvent(const std::string& placement) = 0;
    // The level_finish parameters of the game running now, without sending them.
    virtual engine::AnalyticsParams GetGameClosedData() const = 0;
    // Sends data as level_finish, whatever was reported since the last wave start.
    virtual void SendGameClosed(const engine::AnalyticsParams& data) = 0;
};

}  // namespace Game
