/*
 * Builds a world, runs its frames and shuts it down. Each Step feeds the clock's frame time to the
 * time service and then the scheduler, alternates system hooks with the registry's component
 * phases, and finishes with deferred destroys and the scenes' end of frame. Step, Pause and Quit
 * make the world current around their callbacks, so delays and tweens made there belong to it.
 * Quitting is one-way: a later Step or Pause throws.
 */
#include "engine/scene/World.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/DeterministicClock.h"
#include "engine/core/Log.h"
#include "engine/core/RealClock.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

std::unique_ptr<IClock> MakeClock(const WorldSettings& settings) {
    if (settings.clock == ClockKind::Real) return std::make_unique<RealClock>();
    return std::make_unique<DeterministicClock>(settings.secondsPerFrame);
}

}  // namespace

// Members are destroyed in reverse order, so the tween runner's scope ends before the scheduler's.
CurrentWorldScope::CurrentWorldScope(World& world)
    : scheduler(world.GetScheduler()), tweens(world.GetTweenRunner()) {}

// Members initialise in declaration order, so services already exists when the scene manager
// receives this world, but no system is registered yet.
World::World(WorldSettings settings)
    : services(settings.seed),
      clock(MakeClock(settings)),
      sceneManager(std::make_unique<SceneManager>(*this, std::move(settings.startSceneName),
                                                  settings.sceneLoadFrames)) {
    // Every world pumps routines and tweens; they sit below this floor, so the world registers them.
    AddSystem<RoutineSystem>(services.GetTime());
    // The pointer stays valid as more systems are added, because the vector holds unique_ptrs and
    // the system itself never moves.
    tweenSystem = &AddSystem<TweenSystem>(services.GetTime());
}

TweenRunner& World::GetTweenRunner() {
    return tweenSystem->Runner();
}

// Quit rethrows a shutdown failure, and an exception leaving a destructor would terminate the
// program, so it ends here in the log.
World::~World() {
    try {
        Quit();
    } catch (const std::exception& error) {
        Log::Error(std::string("World: shutting down failed: ") + error.what());
    } catch (...) {
        Log::Error("World: shutting down failed with an exception that is not a std::exception");
    }
}

void World::RequireRunning(const char* operation) const {
    if (quit) throw std::logic_error(std::string("World::") + operation + ": the world has quit");
}

// A zero or negative count runs no frame. An exception from one frame abandons the rest.
void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void World::Step() {
    RequireRunning("Step");
    const CurrentWorldScope current(*this);
    Time& time = services.GetTime();
    Scheduler& scheduler = services.GetScheduler();
    ObjectRegistry& registry = services.GetRegistry();

    // Time moves first, because the scheduler is handed this frame's new times and count.
    time.BeginFrame(clock->NextFrameSeconds());
    scheduler.BeginFrame(time.TimeSinceStart(), time.UnscaledTimeSinceStart(), time.FrameCount());

    ForEachSystem(&IWorldSystem::OnEarlyUpdate);
    registry.RunStarts();
    RunFixedSteps();

    ForEachSystem(&IWorldSystem::OnPreUpdate);
    registry.RunPhase(Phase::Update);

    RunDueActions();
    ForEachSystem(&IWorldSystem::OnUpdate);
    ForEachSystem(&IWorldSystem::OnAfterUpdate);

    registry.RunPhase(Phase::LateUpdate);
    ForEachSystem(&IWorldSystem::OnLateUpdate);
    ForEachSystem(&IWorldSystem::OnAfterLateUpdate);

    ForEachSystem(&IWorldSystem::OnRender);

    // The scenes' end of frame runs even when a destroy callback threw; that failure is rethrown after.
    std::exception_ptr failure;
    try {
        registry.RunDestroys();
    } catch (...) {
        failure = std::current_exception();
    }
    sceneManager->EndOfFrame(time.FrameCount());
    if (failure) std::rethrow_exception(failure);
}

void World::RunDueActions() {
    Time& time = services.GetTime();
    // A failed action leaves the rest due; advancing again runs them in this frame all the same.
    while (true) {
        // Only a normal return from Advance ends the loop, so this relies on a failed action no
        // longer being due. If the second of three due actions throws, the next pass runs the
        // third.
        try {
            services.GetScheduler().Advance(time.TimeSinceStart(), time.UnscaledTimeSinceStart(),
                                            time.FrameCount());
            return;
        } catch (const std::exception& error) {
            Log::Error(std::string("World: a scheduled action failed: ") + error.what());
        } catch (...) {
            Log::Error("World: a scheduled action failed with an exception that is not a std::exception");
        }
    }
}

void World::RunFixedSteps() {
    Time& time = services.GetTime();
    const int steps = time.TakeFixedSteps();
    // Clearing the flag in a destructor keeps a throwing hook from leaving time marked as inside a
    // fixed step.
    struct FixedStepFlag {
        Time& time;
        explicit FixedStepFlag(Time& time) : time(time) { time.SetInFixedStep(true); }
        ~FixedStepFlag() { time.SetInFixedStep(false); }
    };
    for (int i = 0; i < steps; ++i) {
        const FixedStepFlag inStep(time);
        services.GetRegistry().RunPhase(Phase::FixedUpdate);
        ForEachSystem(&IWorldSystem::OnFixedStep, Time::fixedDeltaTime);
        ForEachSystem(&IWorldSystem::OnAfterFixedStep);
    }
}

void World::Pause(bool pause) {
    RequireRunning("Pause");
    if (paused == pause) return;
    // Stored before the broadcast, so a callback reading IsPaused sees the new state. Step does
    // not check it, so frames can still run while paused.
    paused = pause;
    const CurrentWorldScope current(*this);
    services.GetRegistry().BroadcastApplicationPause(pause);
}

void World::Quit() {
    if (quit) return;
    // Set first, so a callback that calls Quit again returns at once instead of recursing.
    quit = true;
    const CurrentWorldScope current(*this);
    std::exception_ptr failure;
    try {
        services.GetRegistry().BroadcastApplicationQuit();
    } catch (...) {
        failure = std::current_exception();
    }
    // Scenes are torn down even when a quit callback threw. The first failure is the one rethrown.
    try {
        sceneManager->TearDown();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
