/*
 * Checks what the registry answers when asked, with buildings and props only, since this fixture
 * hands it an empty unit list. A test places its objects first and calls Register last, because
 * the registry is built over the lists as they stand then. After that the tests change activity,
 * health or the level's flag directly on the objects and ask again without registering anew, so
 * the answers must come from current state. The queries differ in what they skip (dead, inactive,
 * destroyed) and in whether they measure to a position or to a collider, and the coordinates are
 * chosen to tell these apart.
 */
#include <cmath>
#include <limits>

#include "engine/core/Destroy.h"
#include "tests/battlefield/registry/RegistryFixture.h"
#include "tests/battlefield/vehicles/CarrierMarker.h"

namespace Game::Scripts::Infrastructure::Testing {
namespace {

// What the distance queries return when nothing matches, so a caller looking for the smaller
// distance needs no special case.
constexpr float Infinity = std::numeric_limits<float>::infinity();

class RegistryQueries : public RegistryFixture {};

TEST_F(RegistryQueries, nearest_target_takes_the_alive_active_target_of_the_team_and_ties_go_to_the_first) {
    AddBuilding("EnemyFar", Team::Enemies, {10, 0, 0});
    AddBuilding("EnemyNear", Team::Enemies, {5, 0, 0});
    AddBuilding("PlayerNear", Team::Player, {1, 0, 0});
    // Nearer than any other enemy, but inactive, under an inactive parent, or dead.
    AddBuilding("EnemyInactive", Team::Enemies, {0, 0, 1}).GetGameObject().SetActive(false);
    // The parent stays active through Register so that its child is started and has taken its
    // side. Only then is it switched off, which lets the child be found later without another
    // step.
    engine::GameObject& wave = scene.CreateRoot("Wave");
    AddBuilding("EnemyInInactiveWave", Team::Enemies, {0, 0, 2}, &wave);
    // Health is written before registration, so no death event can take this building off the
    // list. The query has to pass over it by itself.
    AddBuilding("EnemyDead", Team::Enemies, {0, 0, 3}).health = 0;
    // A neutral building placed before the prop, at the prop's distance: props register first.
    AddBuilding("NeutralBuilding", Team::Neutral, {-2, 0, 0});
    AddProp("Prop", {2, 0, 0});
    Register();
    wave.SetActive(false);

    struct Case {
        Team team;
        engine::Vector3 from;
        const char* nearest;
    };
    // Distances run to positions. From x 7.5 the two enemies are at 10 - 7.5 and 7.5 - 5, both
    // exactly 2.5 in binary, so the tie is a real one. From the origin the prop and the neutral
    // building tie at 2 m; from x -1 the building is 1 m away and the prop 3 m.
    const Case cases[] = {
        {Team::Enemies, {0, 0, 0}, "EnemyNear"},
        {Team::Enemies, {10, 0, 0}, "EnemyFar"},
        // 2.5 m from both: the one registered first.
        {Team::Enemies, {7.5f, 0, 0}, "EnemyFar"},
        {Team::Player, {0, 0, 0}, "PlayerNear"},
        {Team::Neutral, {0, 0, 0}, "Prop"},
        {Team::Neutral, {-1, 0, 0}, "NeutralBuilding"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(NameOf(registry->NearestTarget(each.team, each.from)), each.nearest)
            << "team " << static_cast<int>(each.team) << " from x " << each.from.x;
    }

    // Activity is read when the query runs.
    wave.SetActive(true);
    // At 2 m it now beats EnemyNear at 5 m, while EnemyInactive at 1 m is still switched off.
    EXPECT_EQ(NameOf(registry->NearestTarget(Team::Enemies, {0, 0, 0})), "EnemyInInactiveWave");
}

TEST_F(RegistryQueries, nearest_target_is_none_when_empty_without_candidates_or_when_one_is_destroyed) {
    Register();
    EXPECT_EQ(registry->NearestTarget(Team::Enemies, {}), nullptr);

    // A fresh registry for the second half, as the first was already constructed over empty lists.
    registry = std::make_unique<LevelUnitsContainer>();
    AddBuilding("Player", Team::Player, {1, 0, 0});
    // Registered between the two player buildings, so a valid candidate stands on either side of
    // it in the list when it is destroyed.
    BuildingController& enemy = AddBuilding("Enemy", Team::Enemies, {5, 0, 0});
    AddBuilding("Ally", Team::Player, {9, 0, 0});
    Register();
    EXPECT_EQ(registry->NearestTarget(Team::Neutral, {}), nullptr);
    EXPECT_EQ(NameOf(registry->NearestTarget(Team::Player, {})), "Player");

    // Gone without dying: it stays registered and cannot be measured, so no query answer is trusted.
    engine::Destroy(enemy.GetGameObject());
    // The step completes the destruction. No damage was dealt, so no death took the building off
    // the list.
    world.Step();
    // Player is intact at 1 m and of another team than the destroyed building, yet the answer is
    // still none: one destroyed entry voids the query for every team.
    EXPECT_EQ(registry->NearestTarget(Team::Player, {}), nullptr);
    EXPECT_EQ(registry->NearestTarget(Team::Enemies, {}), nullptr);
    // The other queries pass over it.
    EXPECT_EQ(registry->NumberOfAllies(), 2);
    EXPECT_EQ(registry->NumberOfEnemies(), 0);
    EXPECT_EQ(NamesOf(registry->CurrentDamageTarget(Team::Enemies, {}, 100)),
              (std::vector<std::string>{"Player", "Ally"}));
}

TEST_F(RegistryQueries,
       whether_a_target_exists_or_lies_strictly_within_a_radius_answers_as_the_nearest_would) {
    AddBuilding("EnemyFar", Team::Enemies, {10, 0, 0});
    AddBuilding("EnemyNear", Team::Enemies, {5, 0, 0});
    // Nearer than any other enemy, but inactive or dead: neither exists nor lies within reach.
    engine::GameObject& inactive = AddBuilding("EnemyInactive", Team::Enemies, {0, 0, 1}).GetGameObject();
    AddBuilding("EnemyDead", Team::Enemies, {0, 0, 2}).health = 0;
    AddBuilding("PlayerOnly", Team::Player, {3, 0, 0});
    Register();
    // Switched off only after Register, so it has started and taken its side, and the last check
    // can switch it on without a step.
    inactive.SetActive(false);

    struct Case {
        Team team;
        engine::Vector3 from;
        float radius;
        bool exists;
        bool within;
    };
    // The radius is compared with the distance to the position. EnemyNear's box begins 4 m from
    // the origin, yet a radius of 5 does not reach it because its centre is exactly 5 m away. From
    // x 12 EnemyFar is 2 m away, inside 2.5.
    const Case cases[] = {
        {Team::Enemies, {0, 0, 0}, 5.5f, true, true},
        // The nearest sits on the radius: not strictly within.
        {Team::Enemies, {0, 0, 0}, 5.0f, true, false},
        {Team::Enemies, {0, 0, 0}, 3.0f, true, false},
        {Team::Enemies, {12, 0, 0}, 2.5f, true, true},
        {Team::Player, {0, 0, 0}, 3.5f, true, true},
        {Team::Neutral, {0, 0, 0}, 100.0f, false, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(registry->HasTarget(each.team, each.from), each.exists)
            << "team " << static_cast<int>(each.team) << " from x " << each.from.x;
        EXPECT_EQ(registry->HasTargetWithin(each.team, each.from, each.radius), each.within)
            << "team " << static_cast<int>(each.team) << " from x " << each.from.x << " radius "
            << each.radius;
    }

    // Activity is read when the query runs.
    inactive.SetActive(true);
    // The same radius gave false in the table; the building at 1 m now makes it true.
    EXPECT_TRUE(registry->HasTargetWithin(Team::Enemies, {0, 0, 0}, 3.0f));
}

TEST_F(RegistryQueries, existence_queries_answer_none_while_a_registered_object_is_destroyed_without_dying) {
    AddBuilding("Player", Team::Player, {1, 0, 0});
    BuildingController& enemy = AddBuilding("Enemy", Team::Enemies, {5, 0, 0});
    Register();
    // Both hold beforehand, with the player building at 1 m, so the later refusals can only come
    // from the destroyed enemy.
    ASSERT_TRUE(registry->HasTarget(Team::Player, {}));
    ASSERT_TRUE(registry->HasTargetWithin(Team::Player, {}, 2.0f));

    engine::Destroy(enemy.GetGameObject());
    world.Step();
    EXPECT_FALSE(registry->HasTarget(Team::Player, {}));
    EXPECT_FALSE(registry->HasTargetWithin(Team::Player, {}, 2.0f));
}

TEST_F(RegistryQueries, damage_targets_spare_a_team_and_reach_the_closest_collider_point_inclusively) {
    // 2 m boxes: the closest points to the origin are 9, 3, 6 and 5 m away.
    AddBuilding("Enemy", Team::Enemies, {10, 0, 0});
    AddBuilding("Player", Team::Player, {0, 0, -4});
    AddBuilding("NeutralBuilding", Team::Neutral, {-7, 0, 0});
    AddBuilding("EnemyInactive", Team::Enemies, {0, 0, 2}).GetGameObject().SetActive(false);
    // Negative health counts as dead too. This box and the inactive one start 1 m from the origin,
    // so they would show up in the wider ranges if they were not skipped.
    AddBuilding("EnemyDead", Team::Enemies, {0, 0, 2}).health = -1;
    AddProp("Prop", {0, 6, 0});
    Register();

    using Names = std::vector<std::string>;
    struct Case {
        Team spared;
        float range;
        Names hit;
    };
    // Enemy's centre is 10 m away and its near face 9 m, so range 9 hits it and 8.99 does not. The
    // player's box behaves the same at 3 and 2.99. The expected names are in registration order,
    // not by distance.
    const Case cases[] = {
        // Blasts of wrecks and props spare only the neutral side.
        {Team::Neutral, 100, {"Enemy", "Player"}},
        // Exactly the distance to the closest point: inside. Props register before buildings.
        {Team::Player, 9, {"Prop", "Enemy", "NeutralBuilding"}},
        {Team::Player, 8.99f, {"Prop", "NeutralBuilding"}},
        {Team::Enemies, 3, {"Player"}},
        {Team::Enemies, 2.99f, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(NamesOf(registry->CurrentDamageTarget(each.spared, {0, 0, 0}, each.range)), each.hit)
            << "spared " << static_cast<int>(each.spared) << " range " << each.range;
    }
}

TEST_F(RegistryQueries, enemies_count_alive_active_mission_targets_and_allies_exclude_troop_carriers) {
    AddBuilding("Enemy", Team::Enemies, {1, 0, 0});
    BuildingController& laterEnemy = AddBuilding("LaterEnemy", Team::Enemies, {2, 0, 0});
    laterEnemy.GetGameObject().SetActive(false);
    AddBuilding("DeadEnemy", Team::Enemies, {3, 0, 0}).health = 0;
    AddBuilding("Ally", Team::Player, {4, 0, 0});
    BuildingController& carrier = AddBuilding("AlliedCarrier", Team::Player, {5, 0, 0});
    // The marker alone keeps this living, active ally out of the allied count.
    Units::Testing::AddCarrierMarker(carrier.GetGameObject());
    BuildingController& laterAlly = AddBuilding("LaterAlly", Team::Player, {6, 0, 0});
    laterAlly.GetGameObject().SetActive(false);
    // Props are neutral and must raise neither count.
    AddProp("Prop", {7, 0, 0});
    Register();

    // Only Enemy is left: LaterEnemy is inactive and DeadEnemy has no health.
    EXPECT_EQ(registry->NumberOfEnemies(), 1);
    EXPECT_EQ(registry->NumberOfAllies(), 1);

    // A wave starting: its objects count from now on; an object that was never started reads as the
    // first side until it starts, so the counts follow after its start.
    laterEnemy.GetGameObject().SetActive(true);
    laterAlly.GetGameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(registry->NumberOfEnemies(), 2);
    EXPECT_EQ(registry->NumberOfAllies(), 2);
}

TEST_F(RegistryQueries, the_horizontal_distance_to_the_closest_alive_active_enemy) {
    engine::GameObject& from = scene.CreateRoot("Camera");
    from.GetTransform().SetPosition({0, 10, 0});
    Register();
    EXPECT_EQ(registry->DistanceToClosesetInXZPlane(from.GetTransform()), Infinity);

    registry = std::make_unique<LevelUnitsContainer>();
    // Horizontally this is (2, 3) from the later camera position (1, 1), hence the root of 4 + 9,
    // about 3.61. The player building and the prop at the origin would give 1.41 and the inactive
    // enemy 1, so wrongly counting one of them changes the result.
    AddBuilding("Enemy", Team::Enemies, {3, -50, 4});
    AddBuilding("PlayerBelow", Team::Player, {0, 0, 0});
    AddProp("PropBelow", {0, 0, 0});
    AddBuilding("EnemyInactive", Team::Enemies, {0, 0, 1}).GetGameObject().SetActive(false);
    BuildingController& below = AddBuilding("EnemyBelow", Team::Enemies, {1, -20, 1});
    Register();
    // Straight below, 50 m lower: the height difference does not count.
    from.GetTransform().SetPosition({1, 30, 1});
    EXPECT_EQ(registry->DistanceToClosesetInXZPlane(from.GetTransform()), 0.0f);
    below.health = 0;
    EXPECT_FLOAT_EQ(registry->DistanceToClosesetInXZPlane(from.GetTransform()), std::sqrt(4.0f + 9.0f));
    // Health is restored first, so that the next check depends on inactivity alone.
    below.health = 10;
    below.GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(registry->DistanceToClosesetInXZPlane(from.GetTransform()), std::sqrt(4.0f + 9.0f));
}

TEST_F(RegistryQueries, the_defending_side_is_the_levels_flag_exclusive_or_not_the_player) {
    Register();
    struct Case {
        bool defenceLevel;
        Team team;
        bool defends;
    };
    // The answer is the flag exclusive-or "team is not Player". On a level without the flag the
    // neutral side therefore defends along with the enemies.
    const Case cases[] = {
        {true, Team::Player, true},   {true, Team::Neutral, false}, {true, Team::Enemies, false},
        {false, Team::Player, false}, {false, Team::Neutral, true}, {false, Team::Enemies, true},
    };
    for (const Case& each : cases) {
        // Changed after Register on the same registry, so the flag must be read at each call and
        // not kept from initialisation.
        sceneController.defender = each.defenceLevel;
        EXPECT_EQ(registry->IsDefender(each.team), each.defends)
            << "defence level " << each.defenceLevel << " team " << static_cast<int>(each.team);
    }
}

TEST_F(RegistryQueries,
       nearest_target_distance_measures_buildings_of_the_team_to_their_position_dead_or_not) {
    AddBuilding("Enemy", Team::Enemies, {10, 0, 0});
    // Its centre is 7 m up and its box begins at 6 m, so the expected 7 shows that the position is
    // measured.
    BuildingController& inactive = AddBuilding("EnemyInactive", Team::Enemies, {0, 7, 0});
    AddBuilding("Player", Team::Player, {0, 0, 1});
    Register();
    // Measured to the position, not the collider.
    EXPECT_FLOAT_EQ(registry->NearestTargetDistance(Team::Enemies, {}), 7.0f);
    inactive.GetGameObject().SetActive(false);
    // Writing the field leaves the building registered, and this query tests neither health nor
    // activity, unlike NearestTarget. A building killed through GetDamage leaves the list and is
    // no longer measured.
    inactive.health = 0;
    EXPECT_FLOAT_EQ(registry->NearestTargetDistance(Team::Enemies, {}), 7.0f);
    EXPECT_EQ(registry->NearestTargetDistance(Team::Neutral, {}), Infinity);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::Testing
