/*
 * Keeps a non-owning pointer to the level events passed to Construct; initialisation does no work.
 */
#include "battlefield/turrets/AirDefenceController.h"

#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Infrastructure {

void AirDefenceController::Construct(LevelEvents& levelEvents) {
    _levelEvents = &levelEvents;
}

void AirDefenceController::Initialize() {}

}  // namespace Game::Scripts::Infrastructure
