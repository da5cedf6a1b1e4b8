/*
 * Boots the game on its real content, reads the binding summaries from its container scopes and
 * compares them with tables written here, one per installer. Table rows and actual bindings are
 * both turned into text by Line, so a comparison covers class, kind, bound types, list, start-up
 * and roles, and keeps the binding order. The tests go down the chain of scopes: project,
 * application, lobby or environment, gameplay, then single objects, stepping the game until the
 * scenes they need have loaded. A last group breaks a copy of the content and expects the battle
 * load to stop with a container error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/markers/TargetAcquisitionPanel.h"
#include "battle-ui/preview/TextureObjectsRenderingController.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battle-ui/screens/LoseScreen.h"
#include "battle-ui/screens/RewardItemsScreen.h"
#include "battle-ui/screens/WinScreen.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/installers/BuildingInstaller.h"
#include "battlefield/installers/TurretInstaller.h"
#include "battlefield/installers/UnitAnimationInstaller.h"
#include "battlefield/installers/UnitInstaller.h"
#include "battlefield/registry/LevelUnitsContainer.h"
#include "battlefield/ticker/BehaviourController.h"
#include "battlefield/turrets/AirDefenceWeaponInstaller.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "battlefield/vehicles/UnitSpawner.h"
#include "battlefield/waves/DroneSceneController.h"
#include "battlefield/waves/WavesController.h"
#include "drone/camera/CameraController.h"
#include "drone/camera/EnemyCameraDetector.h"
#include "drone/camera/ImpulseController.h"
#include "drone/input/PlayerInput.h"
#include "drone/installers/DroneWeaponInstaller.h"
#include "drone/view/VolumeController.h"
#include "drone/weapons/ArtilleryStrikeController.h"
#include "drone/weapons/DroneWeaponController.h"
#include "drone/weapons/MachineGunController.h"
#include "drone/weapons/RocketController.h"
#include "drone/weapons/SpecialRocketController.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiTypes.h"
#include "engine/di/GameObjectContext.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/configs/SoundConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/data/PlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/events/LevelTimer.h"
#include "foundation/installers/DroneSceneInstaller.h"
#include "foundation/installers/EnvironmentSceneInstaller.h"
#include "foundation/installers/LobbyInstaller.h"
#include "foundation/installers/MainInstaller.h"
#include "foundation/installers/ProjectInstaller.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/scenes/LevelDraw.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/screens/LoadingScreen.h"
#include "foundation/screens/UICameraBlocker.h"
#include "foundation/screens/UIScreensController.h"
#include "foundation/sound/EngineEventsHandler.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/VibrationController.h"
#include "lobby/flow/LobbyController.h"
#include "lobby/flow/LobbyMeshSlider.h"
#include "lobby/model/PlayerDroneView.h"
#include "lobby/screens/LobbyScreen.h"
#include "lobby/settings/SettingsScreen.h"
#include "lobby/shelf/ContactItemsPanel.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/social/SDKController.h"
#include "tests/scenarios/ScenarioFixture.h"

// Every installer of the real content against the composition's tables: what each binds, in which
// order, in which way, with which roles; read from the scopes the booted game built.
namespace Game::Scripts::Installers::Testing {
namespace {

using engine::TypeName;
using engine::di::BindingKind;
using engine::di::BindingSummary;

// One row of an installer's table. A pending row is a binding another branch is adding: while no binding
// of a class of that name exists in the scope it is left out; once one does, it must stand in its row.
// Flip `pending` off when the class has landed, so that losing it fails.
struct Row {
    std::string boundClass;  // qualified; for a pending row the class's own name
    BindingKind kind;
    // Left empty for a class that is bound under no type, such as SDKController, which the
    // container knows only for its hooks; the line then has no "as" part.
    std::vector<std::string> types = {};
    bool list = false;
    // Follows `list` in the positional rows below: "false, true" means a single binding resolved
    // at start-up, and a lone "true" means a list.
    bool startUp = false;
    std::string roles = {};  // "I" initialise, "T" tick, "D" dispose, in that order
    bool pending = false;
};

// Tables take names from the types themselves, so renaming a class changes its row with it and
// deleting one stops the build.
template <class T>
std::string Name() {
    return TypeName<T>();
}

// The wording only has to differ from kind to kind, since expected and actual lines both get it
// here. Two kinds sharing one text would let a wrong kind pass.
const char* KindName(BindingKind kind) {
    switch (kind) {
        case BindingKind::Instance:
            return "instance";
        case BindingKind::WorldService:
            return "from the world";
        case BindingKind::FromHierarchy:
            return "from the hierarchy";
        case BindingKind::FromChildren:
            return "from the children";
        case BindingKind::BelowInstaller:
            return "below the installer";
        case BindingKind::OnObject:
            return "on an object";
        case BindingKind::Interfaces:
            return "as its interfaces";
    }
    return "?";
}

// The one place where a binding becomes text. A field left out here is no longer compared by any
// table. The row for WavesController gives: Game::Scripts::Infrastructure::WavesController | from
// the hierarchy | as { "Game::Scripts::Infrastructure::WavesController" }. Parts that are empty or
// false are dropped, which keeps the printed difference short when a table fails.
std::string Line(const std::string& boundClass, BindingKind kind, const std::vector<std::string>& types,
                 bool list, bool startUp, const std::string& roles) {
    std::string line = (list ? "list of " : "") + boundClass + " | " + KindName(kind);
    if (!types.empty()) line += " | as " + ::testing::PrintToString(types);
    if (startUp) line += " | resolved at start-up";
    if (!roles.empty()) line += " | roles " + roles;
    return line;
}

// The letters come out in the fixed order I, T, D, and the tables compare them as plain text, so a
// row must say "ITD" or "ID"; "DI" would match nothing.
std::string Roles(const BindingSummary& binding) {
    std::string roles;
    if (binding.initializes) roles += "I";
    if (binding.ticks) roles += "T";
    if (binding.disposes) roles += "D";
    return roles;
}

// Matches a bare class name against a qualified one only at a "::" border: "LevelTimer" fits
// "Game::Scripts::Infrastructure::LevelTimer" but not
// "Game::Scripts::Infrastructure::ILevelTimer", which merely ends in the same letters. The size
// test also asks for something in front of the "::".
bool NamesClass(const std::string& qualified, const std::string& own) {
    return qualified == own || (qualified.size() > own.size() + 2 && qualified.ends_with("::" + own));
}

// The bindings `installer` made in `scope`, one line each.
std::vector<std::string> ActualLines(const engine::di::Scope& scope, const std::string& installer) {
    std::vector<std::string> lines;
    for (const BindingSummary& binding : scope.Bindings()) {
        // Several installers can bind into one scope, as DroneSceneInstaller and
        // DroneWeaponInstaller do in the gameplay scope, so each table sees its own installer's
        // bindings alone, still in the order the scope lists them.
        if (binding.installer != installer) continue;
        lines.push_back(Line(binding.boundClass, binding.kind, binding.boundTypes, binding.list,
                             binding.resolvedAtStartUp, Roles(binding)));
    }
    return lines;
}

// The table's lines, pending rows without their class in `scope` left out; a pending row that has
// landed takes the qualified name it landed with.
std::vector<std::string> ExpectedLines(const engine::di::Scope& scope, const std::vector<Row>& table) {
    std::vector<std::string> lines;
    // Kept in a local so that the iterator found below points into a sequence that stays alive for
    // the whole loop.
    const std::vector<BindingSummary> bindings = scope.Bindings();
    for (const Row& row : table) {
        std::string boundClass = row.boundClass;
        std::vector<std::string> types = row.types;
        if (row.pending) {
            // Looks through the whole scope, not just the installer under test. If the class has
            // landed but another installer binds it, the row is still expected, and the comparison
            // fails because ActualLines leaves that binding out.
            const auto landed = std::find_if(bindings.begin(), bindings.end(), [&](const BindingSummary& b) {
                return NamesClass(b.boundClass, row.boundClass);
            });
            if (landed == bindings.end()) continue;
            boundClass = landed->boundClass;
            // Short type names in a pending row are swapped for the qualified names the binding
            // carries. A type the binding does not have keeps its short name, so the row fails to
            // match instead of being skipped.
            for (std::string& type : types) {
                for (const std::string& bound : landed->boundTypes) {
                    if (NamesClass(bound, type)) type = bound;
                }
            }
        }
        // Only the names are taken from a landed binding; kind, list, start-up and roles still
        // come from the row, so they are checked like those of any other row.
        lines.push_back(Line(boundClass, row.kind, types, row.list, row.startUp, row.roles));
    }
    return lines;
}

// Compares the full sequence: a missing, extra or swapped binding fails. The check does not abort
// the caller, so a test with several tables reports on all of them in one run. The failure text
// names the installer and the scope.
void ExpectTable(const engine::di::Scope& scope, const std::string& installer,
                 const std::vector<Row>& table) {
    EXPECT_THAT(ActualLines(scope, installer), ::testing::ElementsAreArray(ExpectedLines(scope, table)))
        << installer << " in " << scope.Name();
}

using Fixture = Game::Scenarios::Testing::ScenarioFixture;

// Holds the booted game for the tests and finds scopes in it. The scopes come back as references
// into `game`, so they must not be used after it is reset.
class InstallerTables : public Fixture {
protected:
    // The application and lobby scopes are read after this; a result of 300 from the stepping
    // counts as the lobby not having loaded.
    void ToLobby() {
        game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    }

    // The first level's battle, loaded; its scenes hold every kind of object scope.
    void ToFirstBattle() {
        // The battle is started from a loaded lobby, not straight after the boot, because the
        // player record and the scene controller are resolved from the application scope.
        ToLobby();
        engine::di::Scope& application = ApplicationScope(*game);
        const auto& config = application.Resolve<Configs::SceneConfig>();
        // This entry and the Level set below belong together: both stand for the first level. To
        // test another battle change both, or SceneScope will look for an environment that was not
        // loaded.
        environment = config.environmentLevels.at(0).sceneName;
        // Set before MoveToBattle so that the record already holds the wanted level when the move
        // is asked for.
        application.Resolve<Infrastructure::IPlayerDataController>().Data().Level = 0;
        application.Resolve<Infrastructure::ISceneController>().MoveToBattle();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    }

    // Throws instead of handing back null, so a scene that was not loaded fails the test with its
    // name in the message and callers can use the reference directly.
    engine::di::Scope& SceneScope(const std::string& name) {
        engine::di::Scope* scope = ScopeOf(*game, name);
        if (!scope) throw std::logic_error("no scope for scene '" + name + "'");
        return *scope;
    }

    // The gameplay scene of the loaded battle: the one whose scope's parent is the environment's.
    engine::di::Scope& GameplayScope() {
        // Found by parentage, so no gameplay scene name has to be written here. Loaded scenes that
        // have no scope are passed over. Parents are compared by address: it must be the very
        // scope of the environment scene, not one with an equal name.
        for (engine::Scene* scene : game->GetWorld().GetSceneManager().LoadedScenes()) {
            engine::di::Scope* scope = ScopeOf(*game, scene->Name());
            if (scope && scope->Parent() == &SceneScope(environment)) return *scope;
        }
        throw std::logic_error("no gameplay scope under scene '" + environment + "'");
    }

    // The first object scope of a loaded scene with bindings of `installer`.
    const engine::di::Scope& ObjectScopeOf(const std::string& installer) {
        // Walks scenes, then roots, then the contexts below each root, and stops at the first
        // scope in which the installer bound something. A table is therefore held against one
        // object per installer, not against every soldier or turret of the level.
        for (engine::Scene* scene : game->GetWorld().GetSceneManager().LoadedScenes()) {
            for (engine::GameObject* root : scene->Roots()) {
                for (auto* context : root->GetComponentsInChildren<engine::di::GameObjectContext>(true)) {
                    const engine::di::Scope* scope = context->GetScope();
                    if (scope && !ActualLines(*scope, installer).empty()) return *scope;
                }
            }
        }
        throw std::logic_error("no object scope of the loaded scenes has bindings of " + installer);
    }

    // Owns the world and with it every scope the helpers return; a member, so it lives until the
    // test is over.
    std::unique_ptr<dronegame::GameWorld> game;
    // Empty until ToFirstBattle has run; GameplayScope needs it to recognise the parent scope.
    std::string environment;
};

// No frame is stepped here: the project scope is read straight after the boot, before any scene
// has to be loaded.
TEST_F(InstallerTables, project_installer_binds_the_five_records_first_then_only_engine_services) {
    game = Boot();
    const engine::di::Scope& project =
        game->GetWorld().GetServices().Require<engine::di::ContainerSystem>().ProjectScope();
    const std::string installer = Name<Game::Installers::ProjectInstaller>();
    // The order of these rows is part of the check, since they are compared with the first lines
    // of the scope one by one.
    const std::vector<Row> records = {
        {Name<Configs::SceneConfig>(), BindingKind::Instance, {Name<Configs::SceneConfig>()}},
        {Name<Configs::PlayerConfig>(), BindingKind::Instance, {Name<Configs::PlayerConfig>()}},
        {Name<Configs::DronesConfig>(), BindingKind::Instance, {Name<Configs::DronesConfig>()}},
        {Name<Configs::EffectsConfig>(), BindingKind::Instance, {Name<Configs::EffectsConfig>()}},
        {Name<Configs::SoundConfig>(), BindingKind::Instance, {Name<Configs::SoundConfig>()}},
    };

    std::vector<std::string> lines = ActualLines(project, installer);
    // Stops the test before the range below is built; with fewer than five lines, begin() + 5
    // would run past the end.
    ASSERT_GE(lines.size(), records.size());
    // Only the head of the list is compared, because the engine services that come after it are
    // checked by rule in the loop and not row by row.
    const std::vector<std::string> firstFive(lines.begin(), lines.begin() + records.size());
    EXPECT_THAT(firstFive, ::testing::ElementsAreArray(ExpectedLines(project, records)));
    // The engine's services follow (the game reaches them only by injection); nothing of the game.
    for (const BindingSummary& binding : project.Bindings()) {
        if (binding.installer != installer || binding.boundClass.starts_with("Game::")) continue;
        EXPECT_TRUE(binding.boundClass.starts_with("engine::")) << binding.description;
        // An engine service bound with a hook would give "I", "T" or "D" here and fail, with the
        // binding's description in the message.
        EXPECT_EQ(Roles(binding), "") << binding.description;
    }
    // The project scope is the root of the chain; the application scope hangs below it, as the
    // next test checks.
    EXPECT_EQ(project.Parent(), nullptr);
}

// Checks the application scope twice: first every binding of MainInstaller against the table, then
// the hook orders taken from the whole scope. Moving a row that has an "I" or a "T" past another
// such row therefore means changing the lists at the end as well.
TEST_F(InstallerTables, main_installer_binds_the_application_scope_in_order_with_its_roles) {
    ToLobby();
    const engine::di::Scope& application = ApplicationScope(*game);
    // After the types a row reads list, start-up, roles. AdsController's "false, true, "I"" is a
    // single binding resolved at start-up that is initialised; PlayerInput's "false, false, "T""
    // is one that only ticks.
    const std::vector<Row> table = {
        {Name<Infrastructure::EngineEventsHandler>(),
         BindingKind::FromHierarchy,
         {Name<Infrastructure::EngineEventsHandler>()},
         false,
         true},
        {Name<SDKController>(), BindingKind::Interfaces, {}, false, false, "I"},
        {Name<Infrastructure::LevelEvents>(), BindingKind::Instance, {Name<Infrastructure::LevelEvents>()}},
        {Name<Infrastructure::BehaviourController>(),
         BindingKind::Interfaces,
         {Name<Infrastructure::IBehaviourController>()},
         false,
         false,
         "ITD"},
        // Not in the composition's table: the scene flow's random draw, without hooks, so it moves no
        // hook and no subscription.
        {Name<Infrastructure::LevelDraw>(), BindingKind::Interfaces, {Name<Infrastructure::ILevelDraw>()}},
        {Name<Infrastructure::SceneController>(),
         BindingKind::Interfaces,
         {Name<Infrastructure::ISceneController>()},
         false,
         false,
         "ITD"},
        {Name<Infrastructure::PlayerDataController>(),
         BindingKind::Interfaces,
         {Name<Infrastructure::IPlayerDataController>()},
         false,
         false,
         "ID"},
        {Name<PlayerInput>(), BindingKind::Interfaces, {Name<IInput>()}, false, false, "T"},
        {Name<Infrastructure::LevelTimer>(),
         BindingKind::Interfaces,
         {Name<Infrastructure::ILevelTimer>()},
         false,
         false,
         "IT"},
        {Name<AnalyticsController>(),
         BindingKind::Interfaces,
         {Name<IAnalyticsController>()},
         false,
         false,
         "I"},
        {Name<Services::AdsController>(),
         BindingKind::Interfaces,
         {Name<Services::IAdsController>()},
         false,
         true,
         "I"},
        {Name<Infrastructure::VibrationController>(),
         BindingKind::Interfaces,
         {Name<Infrastructure::IVibrationController>()}},
        {Name<Infrastructure::SoundController>(),
         BindingKind::Interfaces,
         {Name<Infrastructure::ISoundController>()}},
        {Name<Drone::ImpulseController>(), BindingKind::FromHierarchy, {Name<Drone::ImpulseController>()}},
        {Name<engine::Camera>(), BindingKind::FromHierarchy, {Name<engine::Camera>()}},
        {Name<TextureObjectsRenderingController>(),
         BindingKind::FromHierarchy,
         {Name<TextureObjectsRenderingController>()}},
        // InstallUI, last.
        {Name<UI::UIScreensController>(),
         BindingKind::FromHierarchy,
         {Name<UI::UIScreensController>()},
         false,
         true},
        {Name<UI::LoadingScreen>(), BindingKind::FromHierarchy, {Name<UI::LoadingScreen>()}},
        {Name<UI::DroneGameplayScreen>(), BindingKind::FromHierarchy, {Name<UI::DroneGameplayScreen>()}},
        {Name<UI::TargetAcquisitionPanel>(),
         BindingKind::FromHierarchy,
         {Name<UI::TargetAcquisitionPanel>()}},
        {Name<UI::LobbyScreen>(), BindingKind::FromHierarchy, {Name<UI::LobbyScreen>()}},
        {Name<UI::ArrowsManager>(), BindingKind::FromHierarchy, {Name<UI::ArrowsManager>()}},
        {Name<UI::WaveCellsController>(), BindingKind::FromHierarchy, {Name<UI::WaveCellsController>()}},
        {Name<UI::SettingsScreen>(), BindingKind::FromHierarchy, {Name<UI::SettingsScreen>()}},
        {Name<UI::HPBarsController>(), BindingKind::FromHierarchy, {Name<UI::HPBarsController>()}},
        {Name<UI::BetweenWavesScreen>(), BindingKind::FromHierarchy, {Name<UI::BetweenWavesScreen>()}},
        {Name<UI::WinScreen>(), BindingKind::FromHierarchy, {Name<UI::WinScreen>()}},
        {Name<UI::LoseScreen>(), BindingKind::FromHierarchy, {Name<UI::LoseScreen>()}},
        {Name<UI::RewardItemsScreen>(), BindingKind::FromHierarchy, {Name<UI::RewardItemsScreen>()}},
        {Name<UI::UICameraBlocker>(), BindingKind::Interfaces, {Name<UI::ICameraBlocker>()}},
    };

    ExpectTable(application, Name<MainInstaller>(), table);

    // The hook orders other code relies on follow from the binding order.
    std::vector<std::string> initialised;
    // Both lists are gathered from every binding in the scope, whichever installer made it, so a
    // hook added to the application scope by other code shows up here even though the table above
    // would not see it.
    std::vector<std::string> ticked;
    for (const BindingSummary& binding : application.Bindings()) {
        if (binding.initializes) initialised.push_back(binding.boundClass);
        if (binding.ticks) ticked.push_back(binding.boundClass);
    }
    // The seven rows with an "I" in their roles, in table order. PlayerInput is missing because it
    // has only "T", and LevelEvents because it has no roles.
    EXPECT_THAT(initialised,
                ::testing::ElementsAre(Name<SDKController>(), Name<Infrastructure::BehaviourController>(),
                                       Name<Infrastructure::SceneController>(),
                                       Name<Infrastructure::PlayerDataController>(),
                                       Name<Infrastructure::LevelTimer>(), Name<AnalyticsController>(),
                                       Name<Services::AdsController>()));
    // The four rows with a "T": BehaviourController and SceneController tick ahead of PlayerInput,
    // and LevelTimer comes last.
    EXPECT_THAT(ticked, ::testing::ElementsAre(Name<Infrastructure::BehaviourController>(),
                                               Name<Infrastructure::SceneController>(), Name<PlayerInput>(),
                                               Name<Infrastructure::LevelTimer>()));
    // Compared by address, so the parent must be the project scope this same world holds.
    EXPECT_EQ(application.Parent(),
              &game->GetWorld().GetServices().Require<engine::di::ContainerSystem>().ProjectScope());
}

TEST_F(InstallerTables, lobby_installer_binds_the_lobby_logic_scope_under_the_application) {
    ToLobby();
    // The scene name comes from the loaded SceneConfig, so renaming the scene in the content needs
    // no change here.
    const engine::di::Scope& lobby =
        SceneScope(ApplicationScope(*game).Resolve<Configs::SceneConfig>().lobbyTechScene);
    // LobbyMeshSlider is bound as a list, the rest singly. LobbyController has no types: nothing
    // can ask for it by interface, and it takes part through its initialise and dispose hooks.
    const std::vector<Row> table = {
        {Name<UI::LobbyMeshSlider>(), BindingKind::FromHierarchy, {Name<UI::LobbyMeshSlider>()}, true},
        {Name<Lobby::LobbyController>(), BindingKind::Interfaces, {}, false, false, "ID"},
        {Name<Lobby::ContactItemsPanel>(), BindingKind::FromHierarchy, {Name<Lobby::ContactItemsPanel>()}},
        {Name<Units::PlayerDroneView>(), BindingKind::FromHierarchy, {Name<Units::PlayerDroneView>()}},
    };

    ExpectTable(lobby, Name<LobbyInstaller>(), table);
    EXPECT_EQ(lobby.Parent(), &ApplicationScope(*game));
}

TEST_F(InstallerTables, battle_scene_installers_bind_environment_then_gameplay_scopes_in_order) {
    ToFirstBattle();
    // Both scopes belong to one loaded battle: the environment scope is looked up by name, then
    // the gameplay scope as its child.
    const engine::di::Scope& environmentScope = SceneScope(environment);
    const engine::di::Scope& gameplay = GameplayScope();

    // The first four rows are lists, so a level may hold any number of buildings, exploding
    // objects, units or volumes. WavesController is bound singly, and the scene must have exactly
    // one; the binding error cases further down rely on that.
    ExpectTable(environmentScope, Name<EnvironmentSceneInstaller>(),
                {
                    {Name<Building::BuildingController>(),
                     BindingKind::FromHierarchy,
                     {Name<Building::BuildingController>()},
                     true},
                    {Name<Building::ExplodingObject>(),
                     BindingKind::FromHierarchy,
                     {Name<Building::ExplodingObject>()},
                     true},
                    {Name<Units::UnitController>(),
                     BindingKind::FromHierarchy,
                     {Name<Units::UnitController>()},
                     true},
                    {Name<VolumeController>(), BindingKind::FromHierarchy, {Name<VolumeController>()}, true},
                    {Name<Units::UnitSpawner>(), BindingKind::Interfaces, {Name<Units::IUnitSpawner>()}},
                    {Name<Infrastructure::LevelUnitsContainer>(),
                     BindingKind::Interfaces,
                     {Name<Infrastructure::ILevelUnitsContainer>()},
                     false,
                     false,
                     "I"},
                    {Name<Infrastructure::WavesController>(),
                     BindingKind::FromHierarchy,
                     {Name<Infrastructure::WavesController>()}},
                });
    // Three of these rows have no types and are known to the container only by their "ID" hooks;
    // the camera rows are the ones other classes can take by type.
    ExpectTable(
        gameplay, Name<DroneSceneInstaller>(),
        {
            {Name<Drone::SpecialRocketController>(), BindingKind::Interfaces, {}, false, false, "ID"},
            {Name<Infrastructure::DroneSceneController>(), BindingKind::Interfaces, {}, false, false, "ID"},
            {Name<Drone::CameraController>(), BindingKind::FromHierarchy, {Name<Drone::CameraController>()}},
            {Name<Drone::EnemyCameraDetector>(),
             BindingKind::FromHierarchy,
             {Name<Drone::EnemyCameraDetector>()}},
            {Name<Drone::DroneWeaponController>(), BindingKind::Interfaces, {}, false, false, "ID"},
        });
    // Same scope as the table before, filtered by the other installer. The order is checked within
    // each installer, not between the two.
    ExpectTable(gameplay, Name<DroneWeaponInstaller>(),
                {
                    {Name<Drone::MachineGunController>(),
                     BindingKind::FromHierarchy,
                     {Name<Drone::MachineGunController>()}},
                    // The table binds one; the weapon selection takes a list, so a scene without a launcher
                    // has none to switch.
                    {Name<Drone::RocketController>(),
                     BindingKind::FromHierarchy,
                     {Name<Drone::RocketController>()},
                     true},
                    // A list for the same reason.
                    {Name<Drone::ArtilleryStrikeController>(),
                     BindingKind::FromHierarchy,
                     {Name<Drone::ArtilleryStrikeController>()},
                     true},
                });
    // The gameplay scope needs no such check, because GameplayScope only returns a scope whose
    // parent is the environment's.
    EXPECT_EQ(environmentScope.Parent(), &ApplicationScope(*game));
}

// Covers the scopes that sit on single objects. The same class may stand in several tables with
// different kinds: UnitDetector is bound on the object itself by UnitInstaller but from the
// children by TurretInstaller, and each table pins its own way.
TEST_F(InstallerTables, object_installers_bind_each_soldier_turret_building_and_model_scope) {
    ToFirstBattle();
    struct ObjectTable {
        std::string installer;
        std::vector<Row> rows;
    };
    const std::vector<ObjectTable> tables = {
        {Name<UnitInstaller>(),
         {
             {Name<Units::UnitDetector>(), BindingKind::OnObject, {Name<Units::UnitDetector>()}},
             {Name<Units::UnitEffectController>(),
              BindingKind::OnObject,
              {Name<Units::UnitEffectController>()}},
             // The ragdoll's bodies: the unit's own capsule body is left out.
             {Name<engine::Rigidbody>(), BindingKind::BelowInstaller, {Name<engine::Rigidbody>()}, true},
             {Name<engine::NavMeshAgent>(), BindingKind::FromChildren, {Name<engine::NavMeshAgent>()}},
             {Name<Units::UnitController>(), BindingKind::OnObject, {Name<Units::UnitController>()}},
             {Name<Units::ShootingController>(),
              BindingKind::FromChildren,
              {Name<Units::ShootingController>()}},
         }},
        {Name<TurretInstaller>(),
         {
             {Name<Units::ShootingController>(),
              BindingKind::FromChildren,
              {Name<Units::ShootingController>()}},
             {Name<Units::UnitDetector>(), BindingKind::FromChildren, {Name<Units::UnitDetector>()}},
             {Name<Units::UnitEffectController>(),
              BindingKind::FromChildren,
              {Name<Units::UnitEffectController>()}},
         }},
        {Name<UnitAnimationInstaller>(),
         {
             {Name<Units::UnitAnimationController>(),
              BindingKind::FromChildren,
              {Name<Units::UnitAnimationController>()},
              true},
             {Name<engine::Animator>(), BindingKind::FromChildren, {Name<engine::Animator>()}},
         }},
        {Name<BuildingInstaller>(),
         {{Name<engine::Collider>(), BindingKind::FromChildren, {Name<engine::Collider>()}, true}}},
        {Name<AirDefenceWeaponInstaller>(),
         {{Name<Drone::MachineGunController>(),
           BindingKind::FromHierarchy,
           {Name<Drone::MachineGunController>()}}}},
    };

    // ObjectScopeOf throws when no loaded object has bindings of the installer, which ends the
    // test, so later tables are not reached. A content change that takes the last such object out
    // of the first level therefore shows up here.
    for (const ObjectTable& table : tables) {
        // Puts the installer's name on every failure inside this pass, including the one about the
        // scope's name.
        SCOPED_TRACE(table.installer);
        const engine::di::Scope& scope = ObjectScopeOf(table.installer);
        ExpectTable(scope, table.installer, table.rows);
        // Guards against the installer having bound into a scene's scope; the names of scene
        // scopes begin with "scene '", as the first error case below shows.
        EXPECT_TRUE(scope.Name().starts_with("object '")) << scope.Name();
    }
}

// A copy of the content spoiled in one file, then the first level's battle: the container stops the load
// naming the scope (the scene or the object), the bound type and what it found.
struct SpoiledBattle {
    // Becomes the test's name through the generator at the end, so it may hold only letters,
    // digits and underscores and must be unique.
    const char* name;
    // Relative to the content directory.
    const char* file;
    // Changes the parsed document in place before it is written back to the copy.
    std::function<void(nlohmann::ordered_json&)> spoil;
    // These three are substrings of the error message. Each must occur, but their order is not
    // checked.
    const char* scope;
    const char* binding;
    const char* found;
};

// GoogleTest finds this by its name and argument type when it prints a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const SpoiledBattle& spoiled, std::ostream* out) {
    *out << spoiled.name;
}

// Returns a reference into the document, so what the caller assigns ends up in the file. It
// searches only the given array and does not go down into children: "Head" has to be a direct
// child of the turret. A missing name throws, so content that has been renamed fails at once
// instead of leaving the copy unspoiled.
nlohmann::ordered_json& Named(nlohmann::ordered_json& objects, const std::string& name) {
    for (nlohmann::ordered_json& object : objects) {
        if (object["name"] == name) return object;
    }
    throw std::logic_error("no object '" + name + "'");
}

class BattleBindingErrors : public Fixture, public ::testing::WithParamInterface<SpoiledBattle> {};

TEST_P(BattleBindingErrors, stop_the_load_naming_the_scope_the_type_and_what_was_found) {
    // Works on a copy in the temporary directory, so the source tree's content stays as it is for
    // the other tests.
    const std::filesystem::path content = temporary.Path() / "content";
    // The recursive option is needed: without it copy takes only the files at the top level, and
    // the spoiled files lie in subdirectories such as scenes and templates/turrets.
    std::filesystem::copy(engine::ContentRoot::SourceTree().Directory(), content,
                          std::filesystem::copy_options::recursive);
    // Parsed as ordered_json so that keys keep their order when written back and the spoiled part
    // is the only change in the content.
    nlohmann::ordered_json document =
        nlohmann::ordered_json::parse(engine::testing::ReadWholeFile(content / GetParam().file));
    GetParam().spoil(document);
    engine::testing::WriteWholeFile(content / GetParam().file, document.dump());
    // Has to be set before Boot, which is what starts the game on the spoiled copy.
    options.contentDirectory = content;
    const auto game = Boot();
    // The lobby must still load: the spoiled file belongs to the battle, and an error already
    // raised here would fail the test before the part it is about.
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::di::Scope& application = ApplicationScope(*game);
    application.Resolve<Infrastructure::IPlayerDataController>().Data().Level = 0;
    application.Resolve<Infrastructure::ISceneController>().MoveToBattle();

    // The move is only requested above; the error is expected from the frames that follow, so just
    // the stepping is inside the expectation. The matcher asks for a ContainerError, and another
    // exception type or 300 quiet frames both fail.
    EXPECT_THAT(
        [&] {
            for (int frame = 0; frame < 300; ++frame) game->GetWorld().Step();
        },
        ::testing::ThrowsMessage<engine::di::ContainerError>(
            ::testing::AllOf(::testing::HasSubstr(GetParam().scope), ::testing::HasSubstr(GetParam().binding),
                             ::testing::HasSubstr(GetParam().found))));
}

// One case for each way a single binding can go wrong: nothing found, and more than one found.
// Each pairs an edit with the texts the container must then report.
INSTANTIATE_TEST_SUITE_P(
    MissingOrDoubled, BattleBindingErrors,
    ::testing::Values(SpoiledBattle{"environment_without_its_waves", "scenes/Level01_Env.json",
                                    [](nlohmann::ordered_json& scene) {
                                        // Takes every component off the object that carries the
                                        // waves, so the environment's single WavesController
                                        // binding finds none.
                                        Named(scene["objects"], "Waves")["components"] =
                                            nlohmann::ordered_json::array();
                                    },
                                    "scene 'Level01_Env': ",
                                    "Game::Scripts::Infrastructure::WavesController from the hierarchy",
                                    ": none found, inactive objects included"},
                      SpoiledBattle{
                          "turret_with_two_detectors", "templates/turrets/turret.json",
                          [](nlohmann::ordered_json& turret) {
                              // The inner braces make a key and value, the next pair an object,
                              // the outer pair an array, so Head ends up with one component of
                              // type UnitDetector. Together with the detector the turret already
                              // has that makes the 2 in the expected message.
                              Named(turret["children"], "Head")["components"] = {{{"type", "UnitDetector"}}};
                          },
                          "object '", "Game::Scripts::Units::UnitDetector from the children of '",
                          ": 2 found where one is bound, on '"}),
    [](const ::testing::TestParamInfo<SpoiledBattle>& info) { return info.param.name; });

}  // namespace
}  // namespace Game::Scripts::Installers::Testing
