/*
 * Measures how much LevelUnitsContainer::NearestTarget costs beside a linear scan over flat copies
 * of the same targets. The Level constructor fills a world with buildings, copies their facts into
 * plain structs and then hands the same buildings to the registry, so both sides answer from one
 * state. The benchmarks share a single Level through SharedLevel and read the same query points.
 * Two of them time one side each, and the third times both sides query by query and reports their
 * ratio.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "battle-ui/screens/WinScreen.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/registry/LevelUnitsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Units::IDamageble;
using Units::Team;

// A scene controller of fixed answers to satisfy the registry's Construct. Its restart and move
// commands do nothing, so a call to them leaves the measured level as it was.
class AttackLevel final : public ISceneController {
public:
    void RestartLevel() override {}
    void MoveToBattle() override {}
    void MoveToBattle(const std::string&, const std::string&) override {}
    void MoveToLobby() override {}
    std::string SceneName() const override { return "Env"; }
    int LevelLoop() const override { return 0; }
    bool IsDefender() const override { return false; }
    int NumberOfTutorialLevels() const override { return 4; }
    bool IsNight() const override { return false; }
    bool IsRandomLevel() const override { return false; }
};

// What a plain scan knows of a target: the same facts the registry reads through the objects.
struct PlainTarget {
    engine::Vector3 position;
    Team team;
    bool alive;
    bool active;
    // Place in the list of buildings given to the registry; PlainNearest returns this, not a
    // pointer.
    std::size_t index;
};

// Returns the index of the closest live, active target of the team, or -1 when none passes the
// filter. The comparison is strict, so the earlier of two equally near targets wins: distances 5,
// 3, 3 give the second target.
std::ptrdiff_t PlainNearest(const std::vector<PlainTarget>& targets, Team team, engine::Vector3 pos) {
    std::ptrdiff_t nearest = -1;
    float nearestDistance = 0.0f;
    for (const PlainTarget& target : targets) {
        if (!target.alive || !target.active || target.team != team) continue;
        const float distance = engine::Vector3::Distance(target.position, pos);
        // The test for -1 lets the first match in whatever its distance; without it the starting
        // distance of 0 would reject every candidate.
        if (nearest < 0 || distance < nearestDistance) {
            nearest = static_cast<std::ptrdiff_t>(target.index);
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A level of 1,000 buildings of the three sides scattered over 400 m, a tenth inactive (waves not yet
// started) and a tenth dead, with the same facts copied into plain structs.
class Level {
public:
    static constexpr int Count = 1000;

    Level() {
        // The fixed seed repeats the same layout on each run with a given standard library.
        // Everything below draws from this one generator, so an added or removed draw shifts all
        // later positions, teams and queries.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> coordinate(-200.0f, 200.0f);
        std::uniform_int_distribution<int> side(0, 2);
        std::uniform_int_distribution<int> tenth(0, 9);
        std::vector<Building::BuildingController*> buildings;
        engine::Scene& scene = world.GetSceneManager().StartScene();
        for (int i = 0; i < Count; ++i) {
            engine::GameObject& object = scene.CreateRoot("Building");
            // Braced initialisers are evaluated left to right, so the draws go to x, y, z in that
            // order. Height is squeezed to a twentieth: -200 to 200 becomes -10 to 10.
            const engine::Vector3 position{coordinate(random), coordinate(random) * 0.05f,
                                           coordinate(random)};
            object.GetTransform().SetPosition(position);
            object.AddComponent<engine::BoxCollider>();
            auto& building = object.AddComponent<Building::BuildingController>();
            building.team = static_cast<Team>(side(random));
            buildings.push_back(&building);
        }
        // Runs before any building is switched off or has its health zeroed, so all of them go
        // through this step while active.
        world.Step();
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            Building::BuildingController& building = *buildings[i];
            // The two draws are independent, so a building can be both inactive and at zero
            // health. About 0.9 x 0.9 = 81% get neither.
            if (tenth(random) == 0) building.GetGameObject().SetActive(false);
            if (tenth(random) == 0) building.health = 0.0f;
            // Copied after the changes above and through the objects' own accessors, so the plain
            // facts match what the objects report. It is a one-time copy: a later change to a
            // building would not reach it.
            plain.push_back({building.GetTransform().Position(), building.Team(), !building.IsDead(),
                             building.GetGameObject().ActiveInHierarchy(), i});
        }
        // Comes after the loop so that the registry starts from the state just copied.
        registry.Construct(buildings, {}, {}, sceneController, winScreen, events);
        registry.Initialize();
        for (int i = 0; i < 64; ++i) queries.push_back({coordinate(random), 0.0f, coordinate(random)});
    }

    // Declared first because the physics and win screen initialisers below use it, and destroyed
    // last, after the registry.
    engine::World world;
    // Member initialisers run before the constructor body, so physics is in the world before the
    // first collider is added.
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    AttackLevel sceneController;
    LevelEvents events;
    UI::WinScreen& winScreen =
        world.GetSceneManager().StartScene().CreateRoot("WinScreen").AddComponent<UI::WinScreen>();
    LevelUnitsContainer registry;
    std::vector<PlainTarget> plain;
    std::vector<engine::Vector3> queries;
};

// Built on the first call and kept until the program ends. The benchmarks call it ahead of their
// timing loops, so construction is not timed, and repeated runs of a benchmark reuse the same
// level.
Level& SharedLevel() {
    static Level level;
    return level;
}

void RegistryNearestTarget(benchmark::State& state) {
    Level& level = SharedLevel();
    std::size_t next = 0;
    for (auto _ : state) {
        IDamageble* nearest = level.registry.NearestTarget(Team::Enemies, level.queries[next]);
        benchmark::DoNotOptimize(nearest);
        // Cycles through the 64 queries, 63 being followed by 0, so the time is averaged over many
        // positions.
        next = (next + 1) % level.queries.size();
    }
    // Counts buildings rather than queries: one query adds 1,000 items, which makes the rate a
    // cost per building.
    state.SetItemsProcessed(state.iterations() * Level::Count);
}
BENCHMARK(RegistryNearestTarget);

void PlainScanNearestTarget(benchmark::State& state) {
    Level& level = SharedLevel();
    std::size_t next = 0;
    for (auto _ : state) {
        std::ptrdiff_t nearest = PlainNearest(level.plain, Team::Enemies, level.queries[next]);
        benchmark::DoNotOptimize(nearest);
        next = (next + 1) % level.queries.size();
    }
    state.SetItemsProcessed(state.iterations() * Level::Count);
}
BENCHMARK(PlainScanNearestTarget);

// Both over the same queries in turn, so the ratio compares like with like; the goal is at most 1.5.
void RegistryOverPlainScanRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Level& level = SharedLevel();
    Clock::duration registryTime{};
    Clock::duration plainTime{};
    for (auto _ : state) {
        for (const engine::Vector3& query : level.queries) {
            const auto start = Clock::now();
            IDamageble* nearest = level.registry.NearestTarget(Team::Enemies, query);
            // One reading ends the registry's interval and starts the scan's. The results are
            // consumed after the last reading, outside both intervals.
            const auto middle = Clock::now();
            std::ptrdiff_t plainNearest = PlainNearest(level.plain, Team::Enemies, query);
            const auto end = Clock::now();
            benchmark::DoNotOptimize(nearest);
            benchmark::DoNotOptimize(plainNearest);
            registryTime += middle - start;
            plainTime += end - middle;
        }
    }
    // Both sums have the same duration type, so the tick unit cancels out: 30 ticks against 20
    // gives 1.5.
    state.counters["ratio"] =
        static_cast<double>(registryTime.count()) / static_cast<double>(plainTime.count());
}
BENCHMARK(RegistryOverPlainScanRatio);

}  // namespace
}  // namespace Game::Scripts::Infrastructure
