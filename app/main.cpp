/*
 * Turns the process arguments into one run and the run's result into the exit code. Help and
 * option errors end here, before the composition or the viewer is made; a run hands its options,
 * both objects and the display check to RunGame, whose return value goes back to the caller
 * unchanged.
 */
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/src/CommandLine.h"
#include "app/src/DisplayEnvironment.h"
#include "app/src/GameRun.h"
#include "app/src/ViewerRunnerFactory.h"
#include "foundation/composition/GameComposition.h"

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "dronegame";
    const dronegame::CommandLine commandLine =
        dronegame::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.outcome) {
        case dronegame::CommandLine::Outcome::Help:
            std::cout << dronegame::UsageText(program);
            return commandLine.ExitCode();
        case dronegame::CommandLine::Outcome::Error:
            std::cerr << program << ": " << commandLine.message << " (see " << program << " --help)\n";
            return commandLine.ExitCode();
        case dronegame::CommandLine::Outcome::Run:
            break;
    }
    Game::Composition::GameComposition composition;
    // Owned here for the whole run, because RunGame takes only a plain pointer, which is null when
    // the factory returns no viewer.
    const auto viewer = dronegame::MakeViewerRunner();
    return dronegame::RunGame(commandLine.options, composition, viewer.get(), dronegame::HasDisplay());
}
