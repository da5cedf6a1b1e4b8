#pragma once

// Starts the social SDK when the application starts and stops game time while that SDK hides the game.

#include <memory>

#include "engine/core/LifeToken.h"
#include "engine/core/Time.h"
#include "engine/di/IInitializable.h"
#include "engine/sdk/ISocialSdk.h"

namespace Game::Scripts {

class SDKController final : public engine::di::IInitializable {
public:
    SDKController() = default;
    ~SDKController() override;
    SDKController(const SDKController&) = delete;
    SDKController& operator=(const SDKController&) = delete;

    void Construct(engine::ISocialSdk& sdk, engine::Time& time);

    // Initialise hook, the first of the application scope.
    void Initialize() override;
    // The SDK's initialisation has finished.
    void InitCallback();
    // The SDK hid (false) or showed (true) the game.
    void OnHideGame(bool isGameShown);

private:
    engine::ISocialSdk* _sdk = nullptr;
    engine::Time* _time = nullptr;
    // The SDK keeps our callbacks for its whole life and may outlive us; they check this first.
    std::shared_ptr<engine::LifeToken> _life = std::make_shared<engine::LifeToken>();
};

}  // namespace Game::Scripts
