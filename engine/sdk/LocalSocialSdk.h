#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Disposable.h"
#include "engine/sdk/ISocialSdk.h"

namespace engine {

// A social SDK without a network, scripted by tests and the app. Its callbacks run at the next
// advance of the current scheduler, never inside the call that caused them.
class LocalSocialSdk final : public ISocialSdk {
public:
    LocalSocialSdk() = default;
    LocalSocialSdk(const LocalSocialSdk&) = delete;
    LocalSocialSdk& operator=(const LocalSocialSdk&) = delete;

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideGame) override;
    // Before a successful initialisation this is logged and not counted.
    void ActivateApp() override;

    // Whether the next initialisation succeeds (it does unless set otherwise).
    void SetInitializationSucceeds(bool succeeds) { initializationSucceeds = succeeds; }
    // The SDK covers the game with its own view, or uncovers it; throws before Init.
    void HideGame();
    void ShowGame();

    std::size_t InitCount() const { return initCount; }
    std::size_t ActivationCount() const { return activationCount; }

private:
    void ReportGameShown(bool isGameShown, const char* caller);
    void Later(const char* caller, std::function<void()> step);

    std::function<void(bool)> onHideGame;
    std::size_t initCount = 0;
    std::size_t activationCount = 0;
    bool initializationSucceeds = true;
    bool initialized = false;
    CompositeDisposable pendingCallbacks;  // last, so pending callbacks are cancelled first
};

}  // namespace engine
