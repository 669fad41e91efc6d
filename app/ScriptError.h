#pragma once

#include <stdexcept>
#include <string>

// Thrown by a command: an `expect` that does not hold (exit 1), or a command that cannot
// run (exit 2). The driver adds the script file and line.
class ScriptError : public std::runtime_error {
public:
    enum class Kind { Failed, Unrunnable };

    ScriptError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    static ScriptError failed(const std::string& what) { return {Kind::Failed, what}; }
    static ScriptError unrunnable(const std::string& what) { return {Kind::Unrunnable, what}; }

    Kind kind() const { return kind_; }
    int exitCode() const { return kind_ == Kind::Failed ? 1 : 2; }

private:
    Kind kind_;
};
