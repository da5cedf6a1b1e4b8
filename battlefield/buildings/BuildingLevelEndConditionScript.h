#pragma once

// Marks a building as protected: its death loses the level at once, whatever the waves are doing, and
// vehicle wreck blasts spare it. A battle ends once, so a death after the battle's end (won, or lost by
// another protected building) raises nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Building {

class BuildingController;

class BuildingLevelEndConditionScript final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<BuildingLevelEndConditionScript>& t);

    void Construct(Infrastructure::LevelEvents& levelEvents);

    // The protected building.
    engine::Ref<BuildingController> buildingController;

protected:
    void Start() override;

private:
    Infrastructure::LevelEvents* _levelEvents = nullptr;
    bool _battleEnded = false;
};

}  // namespace Game::Scripts::Building
