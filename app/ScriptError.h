#pragma once

#include <stdexcept>
#include <string>

// Thrown by a command: an `expect` that does not hold (exit 1), a command that cannot run
// (exit 2), or a stop signal that ended the script early (exit 128 + the signal, as a shell
// reports a killed program). The driver adds the script file and line.
class ScriptError : public std::runtime_error {
public:
    enum class Kind { Failed, Unrunnable, Stopped };

    ScriptError(Kind kind, const std::string& what, int exitCode)
        : std::runtime_error(what), kind_(kind), exitCode_(exitCode) {}
    static ScriptError failed(const std::string& what) { return {Kind::Failed, what, 1}; }
    static ScriptError unrunnable(const std::string& what) { return {Kind::Unrunnable, what, 2}; }
    static ScriptError stopped(int signal) {
        return {Kind::Stopped, "stopped by signal " + std::to_string(signal), 128 + signal};
    }

    Kind kind() const { return kind_; }
    int exitCode() const { return exitCode_; }

private:
    Kind kind_;
    int exitCode_;
};
