#pragma once

// The battle's run of a level, a service of the gameplay scope: it announces the battle's start
// shortly after the scope is ready, starts the first wave, and 3 s after each wave end opens the
// between-waves screen (whose continue starts the next wave) or, after the last wave, declares the
// level won. A battle ends once: after the first OnGameEnd no follow-up raises anything and no
// continue starts a wave.

#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/tween/TweenHandle.h"

namespace Game::UI {
class BetweenWavesScreen;
}  // namespace Game::UI

namespace Game::Scripts::Infrastructure {

class LevelEvents;
class WavesController;

class DroneSceneController final : public engine::di::IInitializable, public engine::di::IDisposableService {
public:
    // Unscaled seconds from the scope's initialisation to OnGameStart.
    static constexpr float StartDelaySeconds = 0.1f;
    // Scaled seconds from a wave's end to the between-waves screen or the win.
    static constexpr double WaveEndFollowUpSeconds = 3.0;

    void Construct(LevelEvents& levelEvents, WavesController& wavesController,
                   UI::BetweenWavesScreen& betweenWavesScreen);

    void Initialize() override;
    void Dispose() override;

    bool IsBattleEnded() const { return _battleEnded; }

private:
    void StartLevel();
    void OnWaveEndFollowUp();
    void OnContinue();

    LevelEvents* _levelEvents = nullptr;
    engine::Ref<WavesController> _wavesController;
    engine::Ref<UI::BetweenWavesScreen> _betweenWavesScreen;
    engine::CompositeDisposable _disposable;
    engine::TweenHandle _startCall;
    bool _battleEnded = false;
};

}  // namespace Game::Scripts::Infrastructure
