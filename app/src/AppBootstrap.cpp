/*
 * Turns the options into a booted GameWorld in two steps. PlanBoot settles the folders, the clock
 * and the seed, so that the caller can log them before BootGame loads anything. BootGame then
 * fills the world in an order where later steps rely on earlier ones: component and data asset
 * types first, then the records and scenes that may name them, then the composition's boot.
 */
#include "app/src/AppBootstrap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "app/src/ContentLocation.h"
#include "engine/content/ContentSceneSource.h"
#include "engine/input/ScriptedInputSource.h"

namespace dronegame {
namespace {

engine::DataDirectory ChooseDataDirectory(const AppOptions& options) {
    return options.dataDirectory ? engine::DataDirectory(*options.dataDirectory)
                                 : engine::DataDirectory::FromEnvironment();
}

// A given seed of 0 still counts as given, because the optional is tested and not its value:
// --seed 0 in a window plays with 0, not with a fresh seed.
std::uint32_t ChooseSeed(const AppOptions& options, engine::ClockKind clock) {
    if (options.seed) return *options.seed;
    if (clock == engine::ClockKind::Deterministic) return 0;
    return std::random_device{}();
}

// The content's scenes, when it lists any; a bad list is a content error.
std::shared_ptr<engine::ContentSceneSource> ContentScenes(GameWorld& game) {
    const engine::ContentRoot& root = game.Content().root;
    std::error_code error;
    // A lookup that fails does not throw here but reads as no list, and the world then keeps the
    // scene source it already has.
    if (!std::filesystem::exists(root.PathOf(engine::ContentSceneSource::defaultListPath), error))
        return nullptr;
    return std::make_shared<engine::ContentSceneSource>(game.Templates());
}

}  // namespace

BootPlan PlanBoot(const AppOptions& options, engine::ClockKind clock) {
    engine::WorldSettings world;
    world.clock = clock;
    world.seed = ChooseSeed(options, clock);
    return {ChooseContentRoot(options.contentDirectory, ExecutableDirectory()), ChooseDataDirectory(options),
            std::move(world), options.inputFile};
}

std::unique_ptr<GameWorld> BootGame(const BootPlan& plan, IGameComposition& composition) {
    // Loaded before the data directory is made, so content that cannot be used leaves no new
    // folder behind.
    GameContent content = LoadGameContent(plan.content);
    plan.dataDirectory.Create();
    auto game = std::make_unique<GameWorld>(std::move(content), plan.dataDirectory, plan.world);
    if (plan.inputFile) game->GetInput().AddSource(engine::ScriptedInputSource::FromFile(*plan.inputFile));
    composition.RegisterComponents(game->Components());
    composition.RegisterDataAssets(game->DataAssets());
    game->LoadConfiguration();
    const std::shared_ptr<engine::ContentSceneSource> scenes = ContentScenes(*game);
    if (scenes) game->GetWorld().GetSceneManager().SetSource(scenes);
    // The scene source pointer is null when the content lists no scenes.
    composition.Boot(game->GetWorld(), game->Content(), scenes.get());
    return game;
}

}  // namespace dronegame
