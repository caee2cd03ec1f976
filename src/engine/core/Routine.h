#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the
// frame loop on the main thread.
//
//   Engine::Routine Blink(float every) {
//       for (;;) { co_await Engine::WaitSeconds(every); Toggle(); }
//   }
//   StartRoutine(Blink(0.5f));
//
// A routine runs synchronously up to its first wait when started. Waits never
// finish in the frame they began. Routines stop when their owner is disabled,
// deactivated or destroyed, or when stopped by handle.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Component;

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, FixedStep, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;            // time to reach (scaled or real seconds)
    uint64_t startFrame = 0;     // frame in which the wait began
    uint64_t fixedStep = 0;      // fixed step count to pass
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<> continuation;  // the routine awaiting this one
        promise_type* parent = nullptr;
        promise_type* child = nullptr;         // the routine this one awaits
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.parent) p.parent->child = nullptr;
                if (p.continuation) return p.continuation;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return bool(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    HandleType Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child and resumes the caller when it ends.
    struct Awaiter {
        HandleType child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().continuation = parent;
            child.promise().parent = &parent.promise();
            parent.promise().child = &child.promise();
            return child;
        }
        void await_resume() {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    HandleType handle_;
};

// Identifies a started routine, for stopping it. Stays safe after the routine ended.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace detail {
double CurrentScaledTime();
double CurrentRealTime();
uint64_t CurrentFrame();
uint64_t CurrentFixedStep();

struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
        state.startFrame = CurrentFrame();
        h.promise().wait = std::move(state);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Wait `seconds` of scaled time (frozen while the time scale is 0).
inline detail::WaitAwaiter WaitSeconds(double seconds) {
    WaitState s;
    s.kind = WaitKind::ScaledSeconds;
    s.until = detail::CurrentScaledTime() + seconds;
    return {std::move(s)};
}
// Wait `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
    WaitState s;
    s.kind = WaitKind::RealSeconds;
    s.until = detail::CurrentRealTime() + seconds;
    return {std::move(s)};
}
// Resume in the next frame.
inline detail::WaitAwaiter NextFrame() {
    WaitState s;
    s.kind = WaitKind::NextFrame;
    return {std::move(s)};
}
// Resume after the next fixed time step.
inline detail::WaitAwaiter NextFixedStep() {
    WaitState s;
    s.kind = WaitKind::FixedStep;
    s.fixedStep = detail::CurrentFixedStep() + 1;
    return {std::move(s)};
}
// Resume in the first later frame in which `condition` answers true.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitState s;
    s.kind = WaitKind::Until;
    s.condition = std::move(condition);
    return {std::move(s)};
}

}  // namespace Engine
