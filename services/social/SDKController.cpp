/*
 * Activates the social SDK, at once if it is already initialised and otherwise from its init
 * callback, and maps its hide and show reports to a time scale of 0 or 1.
 */
#include "services/social/SDKController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/ISocialSdk.h"

namespace Game::Scripts {

SDKController::~SDKController() {
    // The callbacks hold their own share of the token, so they can still read this flag after the
    // controller is gone.
    _life->alive = false;
}

void SDKController::Construct(engine::ISocialSdk& sdk, engine::Time& time) {
    _sdk = &sdk;
    _time = &time;
}

void SDKController::Initialize() {
    if (_sdk->IsInitialized()) {
        _sdk->ActivateApp();
        return;
    }
    _sdk->Init(
        [life = _life, this] {
            if (life->alive) InitCallback();
        },
        [life = _life, this](bool isGameShown) {
            if (life->alive) OnHideGame(isGameShown);
        });
}

void SDKController::InitCallback() {
    if (_sdk->IsInitialized()) {
        _sdk->ActivateApp();
    } else {
        engine::Log::Error("SDKController: the social SDK failed to initialise");
    }
}

void SDKController::OnHideGame(bool isGameShown) {
    _time->SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace Game::Scripts
