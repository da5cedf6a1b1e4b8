/*
 * Pairs each sound reference in a plain settings struct with a text name. The struct only holds
 * data; a field table passed to the static describing function receives one name and member
 * pointer per sound.
 */
#pragma once

// The names of the game's sound groups that the sound service plays.

#include <vector>

#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"

namespace Game::Configs {

struct SoundConfig {
    engine::SoundRef rocketTargetDetection;
    engine::SoundRef rocketTargetAcquisition;
    engine::SoundRef enemyCarDeath;
    // The lobby's drone choice.
    engine::SoundRef droneComing;
    engine::SoundRef lobbyMachineGunChoose;
    engine::SoundRef lobbyRocketChoose;
    // The special rocket in flight.
    engine::SoundRef droneKamikadzeMovement;
    // The one entry that holds several sounds. It starts as an empty list, so zero sounds is a
    // valid state.
    std::vector<engine::SoundRef> explosions;
    engine::SoundRef multyplayRocketSelect;

    static void DescribeFields(engine::FieldTable<SoundConfig>& t) {
        // Each text matches its member's spelling. A member added above stays out of the table
        // until it gets its own line here.
        t.Field("rocketTargetDetection", &SoundConfig::rocketTargetDetection)
            .Field("rocketTargetAcquisition", &SoundConfig::rocketTargetAcquisition)
            .Field("enemyCarDeath", &SoundConfig::enemyCarDeath)
            .Field("droneComing", &SoundConfig::droneComing)
            .Field("lobbyMachineGunChoose", &SoundConfig::lobbyMachineGunChoose)
            .Field("lobbyRocketChoose", &SoundConfig::lobbyRocketChoose)
            .Field("droneKamikadzeMovement", &SoundConfig::droneKamikadzeMovement)
            .Field("explosions", &SoundConfig::explosions)
            .Field("multyplayRocketSelect", &SoundConfig::multyplayRocketSelect);
    }
};

}  // namespace Game::Configs
