#pragma once

// Builds one run's GameWorld from the options, in this order: the content (loaded and checked), the data
// directory (made when missing), the platform services and the world with its engine systems, the
// scripted input, the game's component types, the content's scenes, then the composition's boot.

#include <filesystem>
#include <memory>
#include <optional>

#include "app/src/AppOptions.h"
#include "app/src/GameWorld.h"
#include "app/src/IGameComposition.h"
#include "engine/scene/WorldSettings.h"

namespace dronegame {

struct BootPlan {
    engine::ContentRoot content;
    engine::DataDirectory dataDirectory;
    engine::WorldSettings world;
    std::optional<std::filesystem::path> inputFile;
};

// Where content and saves live and how the world runs: the deterministic clock unless asked for the
// real one; the options' seed, else 0 on the deterministic clock (runs repeat) and a fresh one on the
// real clock. Throws std::runtime_error for a content folder that is not there or no data directory.
BootPlan PlanBoot(const AppOptions& options, engine::ClockKind clock);

// Throws engine::ContentError for bad content, engine::ScriptedInputError for an unreadable input
// stream, std::runtime_error for a data directory that cannot be made.
std::unique_ptr<GameWorld> BootGame(const BootPlan& plan, IGameComposition& composition);

}  // namespace dronegame
