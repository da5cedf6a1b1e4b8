/*
 * Checks what a vehicle's death sets off: the intact model is swapped for the wreck, sounds and
 * effects start, the wreck's parts are thrown and a blast damages units nearby. The tests park
 * vehicles on their own target point, step the world five frames so everything has started, then
 * hit one of them. The swap, the chain of deaths and the blast damage are read straight after
 * GetDamage with no step between, so they must happen inside that call. Deaths go by name into one
 * list, which makes their order comparable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battlefield/units/UnitDetector.h"
#include "battlefield/vehicles/EnemyCarController.h"
#include "battlefield/vehicles/EnemySpawnerCarController.h"
#include "battlefield/vehicles/VehicleWreck.h"
#include "engine/physics/Rigidbody.h"
#include "tests/battlefield/vehicles/VehicleFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class VehicleWreckTest : public VehicleFixture {
protected:
    // A parked car (its point where it stands) named `name`, with `hp` hit points; its death is recorded.
    UnitController& ParkCar(const std::string& name, engine::Vector3 position, float hp) {
        EnemyCarController& car =
            PlaceVehicle<EnemyCarController>("templates/vehicles/enemy_car.json", position, position);
        car.GetGameObject().SetName(name);
        UnitController& body = *car.GetComponent<UnitController>();
        body.HP(hp);
        // The name is captured by value, because the handler runs long after this call and its
        // reference parameter have ended.
        body.OnDeath().Subscribe(body, [this, name] { deaths.push_back(name); });
        return body;
    }

    // In the list of states, index 0 is the intact model and index 1 the wreck. A body without a
    // car controller must have a carrier controller, and at() throws if the list is too short.
    static engine::GameObject* Wreck(const UnitController& body) {
        if (auto* car = body.GetComponent<EnemyCarController>()) return car->states.at(1).Get();
        return body.GetComponent<EnemySpawnerCarController>()->states.at(1).Get();
    }

    // Sums over the loaded scenes together, so an object that moves between scenes leaves the
    // total alone, while a new root or a child cut loose from its parent adds one.
    std::size_t AllRoots() {
        std::size_t count = 0;
        for (const engine::Scene* scene : world.GetSceneManager().LoadedScenes())
            count += scene->Roots().size();
        return count;
    }

    std::vector<std::string> deaths;
};

TEST_F(VehicleWreckTest, swaps_in_the_wreck_that_outlives_the_vehicle_and_plays_both_sounds_in_order) {
    UnitController& car = ParkCar("Car", {0.0f, 0.0f, 0.0f}, 5.0f);
    world.Step(5);
    engine::GameObject* intact = car.GetComponent<EnemyCarController>()->states.at(0).Get();
    // Held as a Ref, so the last check can ask whether the object still exists once the car's
    // clearing delay has passed.
    const engine::Ref<engine::GameObject> wreck(Wreck(car));
    ASSERT_FALSE(wreck->ActiveSelf());
    const std::size_t rootsBefore = AllRoots();

    // The damage equals the car's 5 hit points, so this one hit kills it.
    car.GetDamage({0.0f, 0.0f, 10.0f}, 5.0f, false);
    EXPECT_FALSE(intact->ActiveSelf());
    EXPECT_TRUE(wreck->ActiveSelf());
    EXPECT_EQ(wreck->GetTransform().Parent(), nullptr);
    EXPECT_EQ(wreck->GetScene(), environment);
    EXPECT_TRUE(car.GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_EQ(car.GetComponentInChildren<UnitDetector>()->Radius(), VehicleWreck::BlastRadius);
    EXPECT_THAT(sounds.played, ElementsAre("car death", "explosion ExplosionMedium"));
    // The wreck, and the explosion and the fire of the effects configuration.
    EXPECT_EQ(AllRoots(), rootsBefore + 3);

    // Half a second past the delay the car's own clearing is due; the wreck has no parent by then
    // and must not go with it.
    StepSeconds(car.DelayBeforeClear + 0.5f);
    EXPECT_TRUE(wreck);
}

TEST_F(VehicleWreckTest, its_parts_fly_off_on_their_layer_and_the_death_animation_leaves_them_alone) {
    struct Case {
        const char* path;
        float torque;
    };
    const Case cases[] = {{"templates/vehicles/enemy_car.json", EnemyCarController::WreckTorque},
                          {"templates/vehicles/troop_carrier.json", EnemySpawnerCarController::WreckTorque}};
    float x = 0.0f;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        engine::GameObject& vehicle = Place(each.path, {x, 0.0f, 0.0f});
        // The first vehicle stands at x = 0 and the second at x = 30, so the wreck left by the
        // first is not in the way of the second.
        x += 30.0f;
        UnitController& body = *vehicle.GetComponent<UnitController>();
        // Placed by template path here, so each vehicle is made its own point by hand, before the
        // first step, to keep it parked.
        if (auto* car = vehicle.GetComponent<EnemyCarController>()) car->pointToStay = &vehicle;
        if (auto* carrier = vehicle.GetComponent<EnemySpawnerCarController>())
            carrier->pointToStay = &vehicle;
        Registry().AddUnit(body);
        world.Step(5);
        engine::GameObject* wreck = Wreck(body);
        // The true includes inactive objects, which is needed because the wreck is still switched
        // off at this moment.
        const std::vector<engine::Rigidbody*> parts = wreck->GetComponentsInChildren<engine::Rigidbody>(true);
        ASSERT_GE(parts.size(), 3u);
        std::vector<engine::Vector3> starts;
        for (engine::Rigidbody* part : parts) starts.push_back(part->GetTransform().Position());

        // A rocket kill: the death animation would throw ragdoll limbs, but these are not limbs.
        body.GetDamage({}, 1000.0f, true);
        const int partsLayer = world.GetServices().GetLayers().NameToLayer(VehicleWreck::PartsLayer);
        // Read before any step, so the velocities are the ones the throw gave, untouched by
        // gravity or collisions.
        for (engine::Rigidbody* part : parts) {
            EXPECT_EQ(part->GetGameObject().Layer(), partsLayer);
            EXPECT_FALSE(part->IsKinematic());
            const engine::Vector3 push = part->Velocity();
            // (up x 2 + a point in the unit ball) x 10.
            EXPECT_GE(push.y, 10.0f);
            // The random point can take at most 1 from the upward part, (2 - 1) x 10 = 10, and add
            // at most 1 to the length, (2 + 1) x 10 = 30; the small margin is for rounding.
            EXPECT_LE(push.Magnitude(), 30.0f + 1e-3f);
            EXPECT_GT(part->AngularVelocity().Magnitude(), 0.0f);
            EXPECT_LE(part->AngularVelocity().Magnitude(), each.torque + 1e-3f);
        }
        // Thrown apart and, on the whole, up: the parts may knock into each other on the way.
        StepSeconds(0.25f);
        // Becomes the mean climb of the parts. A free part rising at 10 covers 2.5 in 0.25 s, less
        // what gravity takes, so a mean above 1 leaves room for collisions.
        float rise = 0.0f;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const engine::Vector3 now = parts[i]->GetTransform().Position();
            EXPECT_GT(engine::Vector3::Distance(now, starts[i]), 1.0f) << parts[i]->GetGameObject().Name();
            rise += (now.y - starts[i].y) / static_cast<float>(parts.size());
        }
        EXPECT_GT(rise, 1.0f);
    }
}

TEST_F(VehicleWreckTest, the_blast_chains_nested_deaths_in_order_and_spares_what_ignores_vehicle_explosions) {
    UnitController& first = ParkCar("First", {0.0f, 0.0f, 0.0f}, 5.0f);
    // 4 m from the first's detector (to its box), and 9 m from it: only the second's blast reaches it.
    UnitController& second = ParkCar("Second", {5.0f, 0.0f, 0.0f}, 30.0f);
    UnitController& third = ParkCar("Third", {10.0f, 0.0f, 0.0f}, 30.0f);
    UnitController& protectedCar = ParkCar("Protected", {-5.0f, 0.0f, 0.0f}, 1.0f);
    // Stands as near to First as Second does and has 1 hit point, so it would show even a little
    // blast damage.
    protectedCar.IsIgnoreVehicleExplosion(true);
    UnitController& outOfReach = ParkCar("OutOfReach", {0.0f, 0.0f, -30.0f}, 1.0f);
    world.Step(5);
    int listChanges = 0;
    // Subscribed after the cars are parked and started, so the count holds just the changes the
    // deaths cause.
    const engine::DisposablePtr listening = Registry().OnListChange().Subscribe([&] { ++listChanges; });

    first.GetDamage({}, 5.0f, false);
    // First's blast kills Second, and Second's own blast then kills Third, all nested in the
    // single GetDamage call above.
    EXPECT_THAT(deaths, ElementsAre("First", "Second", "Third"));
    EXPECT_TRUE(third.IsDead());
    EXPECT_FALSE(protectedCar.IsDead());
    EXPECT_EQ(protectedCar.HP(), 1.0f);
    EXPECT_FALSE(outOfReach.IsDead());
    EXPECT_EQ(listChanges, 3);
    // Each wreck asks for both sounds; the sound service gates the car-death one.
    EXPECT_THAT(sounds.played,
                ElementsAre("car death", "explosion ExplosionMedium", "car death",
                            "explosion ExplosionMedium", "car death", "explosion ExplosionMedium"));
    // Five cars were parked and three died; the dead no longer count as enemies.
    EXPECT_EQ(Registry().NumberOfEnemies(), 2);
    (void)second;
}

TEST_F(VehicleWreckTest, a_target_that_fails_is_logged_and_the_blast_goes_on_with_the_next) {
    UnitController& first = ParkCar("First", {0.0f, 0.0f, 0.0f}, 5.0f);
    UnitController& failing = ParkCar("Failing", {5.0f, 0.0f, 0.0f}, 100.0f);
    UnitController& next = ParkCar("Next", {-5.0f, 0.0f, 0.0f}, 100.0f);
    world.Step(5);
    // The exception comes out of the damage call the blast makes on this car, so it would end the
    // loop over targets if it were not caught for each target.
    failing.OnDamage().Subscribe(failing, [](float) { throw std::runtime_error("broken target"); });

    first.GetDamage({}, 5.0f, false);
    // Exactly one blast's damage is gone, so this car was reached and was hit once.
    EXPECT_EQ(next.HP(), 100.0f - VehicleWreck::BlastDamage);
    EXPECT_THAT(::testing::PrintToString(log.Lines()), HasSubstr(VehicleWreck::FailedTargetMessage));
    EXPECT_THAT(::testing::PrintToString(log.Lines()), HasSubstr("broken target"));
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
