/*
 * Follows the artillery strike from its selection to the blast: marker, spent charge, delayed
 * effect, damage, sound and camera shake. The HUD's commands and button drive the controller, and
 * Frames and Seconds let the world run. StrikeTargets takes the place of the units container and
 * decides who is in range, while HitRecorder plays the units that are hit. Each test calls Armed
 * first, since it builds the controller that the other helpers read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "drone/weapons/ArtilleryStrikeController.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "tests/drone/weapons/GunFixture.h"

namespace Game::Scripts::Drone::Testing {
namespace {

// A damageable stand-in that records its hits; one may fail when hit.
class HitRecorder final : public Units::IDamageble {
public:
    // Keeps a reference to the transform, so the object it belongs to must outlive the recorder.
    explicit HitRecorder(engine::Transform& transform, bool fails = false)
        : transform(transform), fails(fails) {}

    engine::ReactiveCommand<>& OnDeath() override { return death; }
    engine::ReactiveCommand<float>& OnDamage() override { return damaged; }
    void GetDamage(engine::Vector3 sourcePosition, float damage, bool isRocket) override {
        // Throws before recording, so a failing target never gains an entry in hits.
        if (fails) throw std::runtime_error("broken target");
        hits.push_back({sourcePosition, damage, isRocket});
    }
    engine::Transform& CharacterTransform() override { return transform; }
    engine::Vector3 CharacterTransform(engine::Vector3) override { return {}; }
    Units::Team Team() const override { return Units::Team::Enemies; }
    engine::CompositeDisposable& DeathDisposable() override { return disposables; }
    // Health and IsDead do not change with hits, so one recorder can be struck repeatedly.
    float HP() const override { return 100.0f; }
    void HP(float) override {}
    bool IsDead() const override { return false; }
    bool IsMissionTarget() const override { return false; }
    bool IsIgnoreVehicleExplosion() const override { return false; }
    void IsIgnoreVehicleExplosion(bool) override {}

    struct Hit {
        engine::Vector3 from;
        float damage;
        bool isRocket;
    };
    std::vector<Hit> hits;

private:
    engine::Transform& transform;
    bool fails;
    engine::ReactiveCommand<> death;
    engine::ReactiveCommand<float> damaged;
    engine::CompositeDisposable disposables;
};

// Answers the strike's query with the given targets and records what it was asked.
class StrikeTargets final : public Infrastructure::ILevelUnitsContainer {
public:
    engine::ReactiveCommand<>& OnListChange() override { return listChange; }
    Units::IDamageble* NearestTarget(Units::Team, engine::Vector3) override { return nullptr; }
    bool IsDefender(Units::Team) const override { return false; }
    float NearestTargetDistance(Units::Team, engine::Vector3) override { return 0.0f; }
    void AddUnit(Units::UnitController&) override {}
    int NumberOfEnemies() override { return 0; }
    int NumberOfAllies() override { return 0; }
    std::vector<Units::IDamageble*> CurrentDamageTarget(Units::Team team, engine::Vector3 point,
                                                        float range) override {
        // The arguments do not influence the answer. They are kept here, and the tests check side,
        // point and range on them.
        queries.push_back({team, point, range});
        return inRange;
    }
    float DistanceToClosesetInXZPlane(const engine::Transform&) override { return 0.0f; }

    struct Query {
        Units::Team team;
        engine::Vector3 point;
        float range;
    };
    // One entry for each query; the tests take an empty list to mean that no blast has happened
    // yet.
    std::vector<Query> queries;
    // Not owned: the recorders live in the test body and must last until the strikes are over.
    std::vector<Units::IDamageble*> inRange;

private:
    engine::ReactiveCommand<> listChange;
};

// The gun fixture with a wall of ground 50 m ahead of the camera on the aim layer, a strike effect
// template, and two charges saved.
class ArtilleryStrike : public GunFixture {
protected:
    // Differs from the fixture's building layer, 6, so the aim mask can pick out the ground alone.
    static constexpr int groundLayer = 8;

    ArtilleryStrike() {
        world.GetServices().GetLayers().Define(groundLayer, "Ground");
        ground = &world.GetSceneManager().StartScene().CreateRoot("Ground");
        ground->SetLayer(groundLayer);
        // The box is 2 m deep, so its near face lies at 51 - 1 = 50, the z the aim point must
        // have.
        ground->GetTransform().SetPosition({0.0f, 0.0f, 51.0f});
        ground->AddComponent<engine::BoxCollider>().SetSize({200.0f, 200.0f, 2.0f});
        // Must happen before ArmedGun, which binds whatever container points to at that moment.
        container = &targets;
        // Booms counts journal entries with exactly this name.
        dronesConfig.artilleryStrikeSoundExplosion.path = "artilleryBoom";
        data.SetCharges(DroneWeaponType::ArtilleryStrike, 2);
    }

    ArtilleryStrikeController& Armed() {
        ArmedGun();
        // Only the ground layer can stop the aim ray. Mask and effect are set before the frame
        // below, the first the controller runs in.
        artillery->_mask = engine::LayerMask::FromLayer(groundLayer);
        artillery->nukeEffect.path = "templates/effects/test_nuke.json";
        artillery->nukeEffect.asset = nukeTemplate;
        Frames(1);
        return *artillery;
    }
    // The machine enters "Aiming" in the next frame and aims from the one after.
    void Select() {
        // Goes through the HUD's own command, so the whole weapon selection takes part and not
        // just this controller.
        hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::ArtilleryStrike);
        Frames(2);
    }
    // Minus 90 degrees of pitch turns the view from +z to straight up, where the ray misses the
    // wall.
    void LookAtSky() { camera->GetTransform().SetRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f)); }
    engine::GameObject& Marker() const { return *artillery->aimTarget.Get(); }
    // The marker's first child is the "View" object made in ArmedGun; the controller scales and
    // turns that one, not the marker.
    engine::GameObject& MarkerView() const { return Marker().GetTransform().GetChild(0).GetGameObject(); }

    std::vector<engine::GameObject*> Effects() {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots()) {
            if (root->Name() == "Nuke") found.push_back(root);
        }
        return found;
    }
    // Hides the fixture's function of the same name and returns int. It counts impulses active
    // right now, and the explosion's source does not have the long sustain of the gun's, so read
    // it soon after the blast.
    int Shakes() {
        return static_cast<int>(
            cameras.Impulses().ActiveCount(world.GetServices().GetTime().TimeSinceStart()));
    }
    int Booms() const {
        int count = 0;
        for (const std::string& sound : gunSounds.journal) count += sound == "artilleryBoom" ? 1 : 0;
        return count;
    }

    std::shared_ptr<const engine::ObjectTemplate> nukeTemplate =
        std::make_shared<const engine::ObjectTemplate>("Nuke", [](engine::GameObject&) {});
    StrikeTargets targets;
    engine::GameObject* ground = nullptr;
};

TEST_F(ArtilleryStrike, selected_it_lays_the_flat_marker_under_the_view_centre_and_the_sky_hides_it) {
    Armed();
    // Tilted beforehand, so the later check for zero rotation proves that the controller lays the
    // view flat.
    MarkerView().GetTransform().SetLocalRotation(engine::Quaternion::Euler(30.0f, 40.0f, 0.0f));
    EXPECT_EQ(artillery->CurrentStateName(), ArtilleryStrikeController::WaitingStateName);
    // Sent by hand because Select runs two frames, and this test looks at the state between them:
    // already aiming, but with no aim point yet.
    hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::ArtilleryStrike);
    Frames(1);
    EXPECT_EQ(artillery->CurrentStateName(), ArtilleryStrikeController::AimingStateName);
    EXPECT_FALSE(artillery->HasAimed());
    Frames(1);
    EXPECT_TRUE(Marker().ActiveSelf());
    EXPECT_NEAR(artillery->AimPoint().z, 50.0f, 1e-3f);
    EXPECT_NEAR((Marker().GetTransform().Position() - artillery->AimPoint()).Magnitude(), 0.0f, 1e-4f);
    // The marker itself keeps scale 1; the size is applied to its view.
    EXPECT_EQ(Marker().GetTransform().LocalScale(), engine::Vector3::one);
    EXPECT_EQ(MarkerView().GetTransform().LocalScale(), (engine::Vector3{12.0f, 6.5f, 12.0f}));
    EXPECT_NEAR(
        engine::Quaternion::Angle(MarkerView().GetTransform().Rotation(), engine::Quaternion::identity), 0.0f,
        1e-3f);

    // Remembered to show that a ray without a hit hides the marker but does not overwrite the aim
    // point.
    const engine::Vector3 lastAim = artillery->AimPoint();
    LookAtSky();
    Frames(1);
    EXPECT_FALSE(Marker().ActiveSelf());
    EXPECT_EQ(artillery->AimPoint(), lastAim) << "a miss keeps the last point";

    camera->GetTransform().SetRotation(engine::Quaternion::identity);
    Frames(1);
    ASSERT_TRUE(Marker().ActiveSelf());
    // The marker is visible again at this point, so its vanishing can only come from the change of
    // weapon.
    hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::MachineGun);
    Frames(1);
    EXPECT_EQ(artillery->CurrentStateName(), ArtilleryStrikeController::WaitingStateName);
    EXPECT_FALSE(Marker().ActiveSelf()) << "leaving the aim hides the marker";
}

TEST_F(ArtilleryStrike, a_press_spends_and_saves_at_once_shows_the_effect_after_1s_and_blasts_2s_later) {
    Armed();
    engine::GameObject& near = world.GetSceneManager().StartScene().CreateRoot("Near");
    HitRecorder first(near.GetTransform());
    HitRecorder second(near.GetTransform());
    // Two targets, to show that each one takes the full damage and that it is not shared out.
    targets.inRange = {&first, &second};
    Select();
    const std::size_t savesBefore = data.saved.size();
    hud->artilleryStrikeShootBtn->Press();

    // No frame has passed since the press: the charge goes from 2 to 1 and is saved before
    // anything is visible in the world.
    EXPECT_EQ(data.Charges(DroneWeaponType::ArtilleryStrike), 1);
    ASSERT_EQ(data.saved.size(), savesBefore + 1);
    EXPECT_EQ(data.saved.back().GetSpecialWeaponItemData(DroneWeaponType::ArtilleryStrike)->AmmoCount, 1);
    EXPECT_EQ(hud->artStrikeNumberLbl->GetText(), "x1") << "the HUD heard of the spent charge";

    // The press switched back to the gun: the strike lands where the aim last was, however the camera
    // turns meanwhile.
    const engine::Vector3 aimed = artillery->AimPoint();
    LookAtSky();
    // 0.875 s after the press is still short of the 1 s delay; the next 0.25 s lead to 1.125 s,
    // just past it.
    Seconds(0.875);
    EXPECT_TRUE(Effects().empty());
    Seconds(0.25);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_NEAR((Effects().front()->GetTransform().Position() - aimed).Magnitude(), 0.0f, 1e-4f);

    // 2.875 s after the press: the effect has stood for almost 2 s, but the blast, due at 3 s,
    // must not have happened.
    Seconds(1.75);
    EXPECT_TRUE(targets.queries.empty());
    EXPECT_EQ(Booms(), 0);
    // 3.125 s after the press, just past 1 + 2 = 3 s. The shake is counted right after this, while
    // it is still active.
    Seconds(0.25);
    ASSERT_EQ(targets.queries.size(), 1u);
    EXPECT_EQ(targets.queries[0].team, Units::Team::Player) << "the player's side is spared";
    EXPECT_FLOAT_EQ(targets.queries[0].range, ArtilleryStrikeController::BoomRange);
    EXPECT_NEAR((targets.queries[0].point - aimed).Magnitude(), 0.0f, 1e-4f);
    for (const HitRecorder* target : {&first, &second}) {
        ASSERT_EQ(target->hits.size(), 1u);
        EXPECT_FLOAT_EQ(target->hits[0].damage, 38.0f);
        EXPECT_FALSE(target->hits[0].isRocket);
        EXPECT_NEAR((target->hits[0].from - aimed).Magnitude(), 0.0f, 1e-4f);
    }
    EXPECT_EQ(Booms(), 1);
    EXPECT_EQ(Shakes(), 1);
}

TEST_F(ArtilleryStrike, the_strike_point_is_read_a_second_after_the_press) {
    Armed();
    Select();
    hud->artilleryStrikeShootBtn->Press();
    // Selected and aimed again within the second, at nearer ground.
    ground->GetTransform().SetPosition({0.0f, 0.0f, 21.0f});
    // The press went back to the gun, so the strike must be selected again before the aim can
    // move. Its two frames have to fit within the second.
    Select();
    Seconds(1.125);
    ASSERT_EQ(Effects().size(), 1u);
    // 21 - 1 = 20 is the near face of the moved ground; 50 would mean the point had been taken at
    // the press.
    EXPECT_NEAR(Effects().front()->GetTransform().Position().z, 20.0f, 1e-3f);
}

TEST_F(ArtilleryStrike, a_press_before_any_aim_hit_spends_nothing_and_strikes_nothing) {
    Armed();
    // Turned to the sky before selecting, so no ray ever meets the ground and HasAimed stays
    // false.
    LookAtSky();
    Select();
    ASSERT_FALSE(artillery->HasAimed());
    const std::size_t savesBefore = data.saved.size();
    engine::LogCapture log;
    hud->artilleryStrikeShootBtn->Press();
    EXPECT_TRUE(log.Contains("fired before the aim met the ground"));
    // Longer than the 3 s a strike takes, so a late effect or blast would have shown up.
    Seconds(4.0);
    EXPECT_EQ(data.Charges(DroneWeaponType::ArtilleryStrike), 2);
    EXPECT_EQ(data.saved.size(), savesBefore);
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(targets.queries.empty());
    EXPECT_EQ(Booms(), 0);
}

TEST_F(ArtilleryStrike, each_press_is_its_own_strike_and_a_failing_target_spares_the_others_their_damage) {
    Armed();
    engine::GameObject& near = world.GetSceneManager().StartScene().CreateRoot("Near");
    HitRecorder broken(near.GetTransform(), true);
    HitRecorder after(near.GetTransform());
    // The failing target comes first, so the one after it is hit only if the loop goes on past the
    // exception.
    targets.inRange = {&broken, &after};
    engine::LogCapture log;
    Select();
    hud->artilleryStrikeShootBtn->Press();
    // The first strike is still in its 1 s delay when the second press comes, so the two run side
    // by side.
    Seconds(0.5);
    Select();
    hud->artilleryStrikeShootBtn->Press();
    EXPECT_EQ(data.Charges(DroneWeaponType::ArtilleryStrike), 0);

    // The second strike needs 3 s from its press and the first began earlier, so both are finished
    // by now.
    Seconds(3.5);
    EXPECT_EQ(Effects().size(), 2u);
    EXPECT_EQ(targets.queries.size(), 2u);
    // One hit from each strike, both after the broken target threw.
    EXPECT_EQ(after.hits.size(), 2u);
    EXPECT_EQ(Booms(), 2);
    EXPECT_TRUE(log.Contains("a target failed to take its damage: broken target"));
}

}  // namespace
}  // namespace Game::Scripts::Drone::Testing
