/*
 * Handles ownership of coroutine frames and the step from a parent routine into an awaited child.
 * Whoever holds a handle destroys its frame, and a moved-from holder is empty.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineTypes.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

Routine::ChildAwaiter::~ChildAwaiter() {
    if (child) child.destroy();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.run = parent.promise().run;
    promise.parent = parent;
    // The run now resumes at the child; returning its handle starts it at once, without growing
    // the stack.
    promise.run->current = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() const {
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

}  // namespace engine
