#pragma once

#include <functional>

namespace engine {

// The social network's SDK, which may hide the game behind its own views.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    // Whether initialisation has finished successfully.
    virtual bool IsInitialized() const = 0;
    // Starts the SDK: onInitComplete runs once it has finished (successfully or not), and
    // onHideGame(isGameShown) each time the SDK hides or shows the game.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    // Reports that the app was activated.
    virtual void ActivateApp() = 0;
};

}  // namespace engine
