#pragma once

// A component of the start scene that turns the engine's application-quit callback into an event.

#include "engine/core/Component.h"
#include "engine/reactive/ReactiveCommand.h"

namespace Game::Scripts::Infrastructure {

class EngineEventsHandler final : public engine::Component {
public:
    // Raised when the application quits.
    engine::ReactiveCommand<>& OnApplicationQuitEvent() { return _onApplicationQuitEvent; }

protected:
    void OnApplicationQuit() override;

private:
    engine::ReactiveCommand<> _onApplicationQuitEvent;
};

}  // namespace Game::Scripts::Infrastructure
