#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// What an operation that can fail gives back: its value, or the reason it failed in words
// fit for a log line.
namespace engine {

// The failed side, made with `fail(...)` so that `return fail("why")` converts to any Result.
struct Failure {
    std::string message;
};

inline Failure fail(std::string message) { return Failure{std::move(message)}; }

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Asking a failed result for its value is a programmer's mistake. A temporary result
    // gives its value away, so that `for (auto& x : f().value())` holds no dangling reference.
    T& value() & {
        check();
        return *value_;
    }
    const T& value() const& {
        check();
        return *value_;
    }
    T value() && {
        check();
        return std::move(*value_);
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    // Empty on success.
    const std::string& error() const { return error_; }

private:
    void check() const {
        if (!ok()) throw std::logic_error("the value of a failed result: " + error_);
    }

    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failed_(true), error_(std::move(failure.message)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine

// The one log-and-return line at a caller: when `condition` holds, writes `message` to the
// log as an error and returns the rest of the arguments (nothing in a void function).
//     ENGINE_FAIL_IF(!loaded, log, loaded.error(), false);
#define ENGINE_FAIL_IF(condition, log, message, ...) \
    do {                                             \
        if (condition) {                             \
            (log).error(message);                    \
            return __VA_ARGS__;                      \
        }                                            \
    } while (false)
