#pragma once

// The return type of a routine: a coroutine that a RoutineRunner plays on the main thread, started
// with RoutineRunner::Start and suspended by co_await on the waits of RoutineWaits.h:
//   Routine Unload(int count) {
//       for (int i = 0; i < count; ++i) { Spawn(); co_await WaitForSeconds(1.0); }
//   }
// Awaiting another routine plays it inside this one; its exception passes on to the awaiting routine.

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct RoutineRun;

class Routine {
public:
    struct promise_type {
        // The runner's record of the top-level routine this frame belongs to.
        RoutineRun* run = nullptr;
        // The routine awaiting this one, if any.
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr exception;
        // A failure of the wait itself (a throwing predicate), raised where the routine waits.
        std::exception_ptr waitError;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    class ChildAwaiter {
    public:
        explicit ChildAwaiter(Handle child) : child(child) {}
        ChildAwaiter(const ChildAwaiter&) = delete;
        ChildAwaiter& operator=(const ChildAwaiter&) = delete;
        ~ChildAwaiter();

        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;

    private:
        Handle child;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is destroyed with its locals untouched.
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle); }

    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter(std::exchange(handle, {})); }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : handle(handle) {}
    Handle Release() { return std::exchange(handle, {}); }

    Handle handle;
};

}  // namespace engine
