#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "app/ObjectPath.h"

class GameSession;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// What every command works with: the session, path look-up, standard output, and the
// argument readers that turn a bad word into an unrunnable-command error.
class ScriptContext {
public:
    ScriptContext(GameSession& session, std::ostream& out);

    GameSession& session() { return session_; }
    // One frame of the session; throws ScriptError (stopped) once a stop signal arrived, so
    // that a long `frames` ends at once.
    void step();
    engine::Engine& engine();
    std::ostream& out() { return out_; }
    void print(const std::string& line) { out_ << line << '\n'; }

    // The object a path names; throws ScriptError (unrunnable) when there is none.
    engine::GameObject& object(const std::string& path) const;
    engine::GameObject* tryObject(const std::string& path) const;

    static double number(const std::string& text, const std::string& what);
    static std::int64_t whole(const std::string& text, const std::string& what, std::int64_t min, std::int64_t max);
    static bool boolean(const std::string& text, const std::string& what);

private:
    GameSession& session_;
    ObjectPath paths_;
    std::ostream& out_;
};
