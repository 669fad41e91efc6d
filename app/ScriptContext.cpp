/*
 * Gives commands their view of the running game and turns bad arguments into errors. A path goes
 * through the resolver built over the session's engine and a word goes through ValueText; when
 * either fails, an unrunnable ScriptError leaves here with exit code 2. The exception is
 * tryObject, which reports a missing object as null.
 */
#include "app/ScriptContext.h"

#include "app/GameSession.h"
#include "app/ScriptError.h"
#include "app/StopSignal.h"
#include "app/ValueText.h"

ScriptContext::ScriptContext(GameSession& session, std::ostream& out)
    : session_(session), paths_(session.engine()), out_(out) {}

engine::Engine& ScriptContext::engine() { return session_.engine(); }

void ScriptContext::step() {
    // The signal is looked at before the frame, so a frame that has begun is completed. SIGINT,
    // number 2, gives exit code 130.
    if (const int signal = StopSignal::received()) throw ScriptError::stopped(signal);
    session_.step();
}

engine::GameObject& ScriptContext::object(const std::string& path) const {
    const auto found = paths_.resolve(path);
    if (!found) throw ScriptError::unrunnable(found.error());
    return **found;
}

engine::GameObject* ScriptContext::tryObject(const std::string& path) const {
    const auto found = paths_.resolve(path);
    return found ? *found : nullptr;
}

double ScriptContext::number(const std::string& text, const std::string& what) {
    const auto n = ValueText::number(text);
    if (!n) throw ScriptError::unrunnable(what + " must be a number, not \"" + text + "\"");
    return *n;
}

std::int64_t ScriptContext::whole(const std::string& text, const std::string& what, std::int64_t min,
                                  std::int64_t max) {
    // Both bounds are allowed: from 1 to 3, "3" passes while "4" and "2.5" throw.
    const auto n = ValueText::whole(text);
    if (!n || *n < min || *n > max)
        throw ScriptError::unrunnable(what + " must be a whole number from " + std::to_string(min) + " to " +
                                      std::to_string(max) + ", not \"" + text + "\"");
    return *n;
}

bool ScriptContext::boolean(const std::string& text, const std::string& what) {
    const auto b = ValueText::parseBool(text);
    if (!b) throw ScriptError::unrunnable(what + " must be true or false, not \"" + text + "\"");
    return *b;
}
