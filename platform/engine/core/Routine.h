#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Engine;

// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { NextFrame, GameTime, RealTime, Predicate };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::int64_t suspendedAtFrame = 0;
    std::function<bool()> predicate;
};

// A timed step written as a C++20 coroutine:
//     Routine ShowLater() { co_await waitSeconds(2); show(); }
// A behaviour starts it with startRoutine(); the engine resumes it after frame() in the
// frame in which its wait is over.
class Routine {
public:
    struct promise_type {
        Engine* engine = nullptr;
        WaitCondition wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
double gameTimeOf(const Engine& engine);
double realTimeOf(const Engine& engine);
std::int64_t frameOf(const Engine& engine);

struct WaitAwaiter {
    WaitCondition::Kind kind;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        WaitCondition& w = h.promise().wait;
        const Engine& e = *h.promise().engine;
        w.kind = kind;
        w.suspendedAtFrame = frameOf(e);
        w.predicate = std::move(predicate);
        if (kind == WaitCondition::Kind::GameTime) w.until = gameTimeOf(e) + seconds;
        if (kind == WaitCondition::Kind::RealTime) w.until = realTimeOf(e) + seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of scaled game time (stops while the time scale is 0).
inline detail::WaitAwaiter waitSeconds(double seconds) { return {WaitCondition::Kind::GameTime, seconds, {}}; }
// Seconds of unscaled time.
inline detail::WaitAwaiter waitRealSeconds(double seconds) { return {WaitCondition::Kind::RealTime, seconds, {}}; }
inline detail::WaitAwaiter nextFrame() { return {WaitCondition::Kind::NextFrame, 0.0, {}}; }
// Name the predicate before the co_await: GCC 12 destroys a lambda written inside the
// co_await expression twice, which frees whatever it captured by value twice.
inline detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return {WaitCondition::Kind::Predicate, 0.0, std::move(predicate)};
}

}  // namespace engine
