#pragma once

// An ad-mediation SDK whose callbacks the test delivers itself, at once and in any order, for the
// orders a real network may produce and the local SDK never does (a reward after the close).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/IAdMediationSdk.h"

namespace Game::Scripts::Services::Testing {

class ScriptedAdSdk final : public engine::IAdMediationSdk {
public:
    void RegisterInitializedHandler(std::function<void()> onInitialized) override {
        initializedHandlers.push_back(std::move(onInitialized));
    }
    void SetSdkKey(const std::string&) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void Initialize() override {}
    void RegisterRewardedAdHandlers(engine::RewardedAdHandlers added) override {
        handlers.push_back(std::move(added));
    }
    void LoadRewardedAd(const std::string&) override { ++loads; }
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    void ShowRewardedAd(const std::string&, const std::string&) override {
        ++shows;
        ready = false;
    }
    void ShowMediationDebugger() override {}

    void ReportInitialized() {
        for (const auto& handler : initializedHandlers) handler();
    }
    void Loaded() {
        ready = true;
        for (const auto& set : handlers) set.onLoaded(unit, {});
    }
    void RewardReceived() {
        for (const auto& set : handlers) set.onRewardReceived(unit, {"reward", 1}, {});
    }
    void Hidden() {
        for (const auto& set : handlers) set.onHidden(unit, {});
    }
    void DisplayFailed() {
        for (const auto& set : handlers) set.onDisplayFailed(unit, {-3, "display failed"}, {});
    }

    bool ready = false;
    int loads = 0;
    int shows = 0;

private:
    std::string unit;
    std::vector<std::function<void()>> initializedHandlers;
    std::vector<engine::RewardedAdHandlers> handlers;
};

}  // namespace Game::Scripts::Services::Testing
