#include <gtest/gtest.h>

#include <string>

#include "battle-ui/arrows/QuestPointer.h"
#include "battle-ui/bars/HPBar.h"
#include "battlefield/vehicles/EnemyCarController.h"
#include "battlefield/vehicles/EnemySpawnerCarController.h"
#include "engine/ui/Image.h"
#include "tests/battlefield/vehicles/VehicleFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

enum class Kind { Car, Carrier };

struct ScreensCase {
    const char* name;
    Kind kind;
};

class VehicleScreens : public VehicleFixture, public ::testing::WithParamInterface<ScreensCase> {
protected:
    UnitController& PlaceOne() {
        // Far from its point, so it drives on through the test.
        const engine::Vector3 from{0.0f, 0.0f, -45.0f};
        const engine::Vector3 point{0.0f, 0.0f, 50.0f};
        if (GetParam().kind == Kind::Car) {
            return *PlaceVehicle<EnemyCarController>("templates/vehicles/enemy_car.json", from, point)
                        .GetComponent<UnitController>();
        }
        return *PlaceVehicle<EnemySpawnerCarController>("templates/vehicles/troop_carrier.json", from, point)
                    .GetComponent<UnitController>();
    }
};

// At its start a vehicle gets a vehicle pointer and a vehicle bar, full at its hit points then; a hit
// sets the share left; at its death the bar leaves the list at once and is gone in that frame, and the
// pointer with it.
TEST_P(VehicleScreens, a_vehicle_gets_its_arrow_and_bar_at_start_and_loses_both_in_the_frame_it_dies) {
    UnitController& body = PlaceOne();
    const float startHp = body.HP();
    ASSERT_GT(startHp, 0.0f);
    EXPECT_TRUE(screens->bars->Bars().empty());
    world.Step();

    const auto& pointers = screens->arrows->Pointers();
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0]->GetGameObject().Name(), "vehicle_arrow");
    EXPECT_EQ(pointers[0]->Target(), &body.GetGameObject());
    ASSERT_EQ(screens->bars->Bars().size(), 1u);
    const engine::Ref<UI::HPBar> bar = screens->bars->Bars()[0];
    const engine::Ref<UI::QuestPointer> pointer = pointers[0];
    EXPECT_EQ(bar->GetGameObject().Name(), "vehicle_bar");
    EXPECT_EQ(bar->Target(), &body.GetGameObject());
    EXPECT_EQ(bar->StartHp(), startHp);
    EXPECT_FLOAT_EQ(bar->hp->FillAmount(), 1.0f);

    body.GetDamage(body.GetTransform().Position(), startHp * 0.75f, false);
    EXPECT_FLOAT_EQ(bar->hp->FillAmount(), 0.25f);
    EXPECT_EQ(bar->Timer(), 0.0f);

    body.GetDamage(body.GetTransform().Position(), startHp, false);
    ASSERT_TRUE(body.IsDead());
    EXPECT_TRUE(screens->bars->Bars().empty());
    world.Step();
    EXPECT_FALSE(bar);
    EXPECT_FALSE(pointer);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, VehicleScreens,
                         ::testing::Values(ScreensCase{"car", Kind::Car},
                                           ScreensCase{"carrier", Kind::Carrier}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::Scripts::Units::Testing
