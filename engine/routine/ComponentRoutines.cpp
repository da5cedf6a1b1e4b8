/*
 * Binds routines to the component that starts them. OwnerOf describes the component to the runner:
 * its address as the key, its path and type as the name, and the conditions for going on.
 * StartRoutine also ties a stop to the component's disable, and StopAllRoutines finds the routines
 * again by the same address.
 */
#include "engine/routine/ComponentRoutines.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/TypeName.h"
#include "engine/routine/RoutineOwner.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/RoutineSystem.h"

namespace engine {

namespace {

RoutineRunner& RunnerOf(const Component& owner) {
    return owner.GetServices().Require<RoutineSystem>().Runner();
}

RoutineOwner OwnerOf(Component& component) {
    RoutineOwner owner(component.GetGameObject().Path() + " (" + TypeName(typeid(component)) + ")",
                       &component);
    owner.WatchLife(component);
    owner.RunFor(component);
    // Captures a Ref, not the component itself: it tests false once the component is gone, before
    // Enabled is called.
    owner.RunWhile([handle = Ref<Component>(component)] {
        return handle && handle->Enabled() && handle->GetGameObject().ActiveInHierarchy();
    });
    return owner;
}

}  // namespace

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    RoutineRunner& runner = RunnerOf(owner);
    // The routine may already have ended inside Start, in which case there is nothing left to stop
    // on disable.
    const RoutineHandle handle = runner.Start(OwnerOf(owner), std::move(routine));
    // Pushes the stop at the disable itself, so a disable and enable within one frame still ends it.
    if (runner.IsRunning(handle)) owner.WhileEnabledDisposables().Add(runner.StopOnDispose(handle));
    return handle;
}

bool StopRoutine(Component& owner, RoutineHandle handle) {
    return RunnerOf(owner).Stop(handle);
}

std::size_t StopAllRoutines(Component& owner) {
    return RunnerOf(owner).StopAll(&owner);
}

}  // namespace engine
