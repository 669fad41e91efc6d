/*
 * Turns a script's text into command calls and an exit code. The text is parsed into lines, every
 * line is matched against one table filled by the five command groups, and the matched commands
 * then run in order until one throws. Errors of both stages go through report(), which writes the
 * message and hands back the code to return.
 */
#include "app/ScriptDriver.h"

#include <vector>

#include "app/ScriptError.h"
#include "app/StopSignal.h"
#include "platform/engine/core/Utf8.h"
#include "platform/engine/store/RegularFile.h"

namespace {

// Enough to find the line; the script itself is outside input and may be anything.
constexpr std::size_t kShownLine = 80;
// Reasons are cut too, because they can quote words of the script.
constexpr std::size_t kShownReason = 300;
// Far above any real script; a bigger "script" is a wrong path.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

std::string shown(const ScriptLine& line) {
    std::string out;
    for (const auto& w : line.words) {
        // Words with blanks, # or quotes, and empty ones, are put back in quotes, so that the
        // message shows where each word begins and ends.
        const bool quote = w.empty() || w.find_first_of(" \t#\"") != std::string::npos;
        out += (out.empty() ? "" : " ") + (quote ? "\"" + w + "\"" : w);
        // No need to join the rest of a very long line; the excerpt below makes the final cut.
        if (out.size() > kShownLine) break;
    }
    return engine::Utf8::excerpt(out, kShownLine);
}

}  // namespace

ScriptDriver::ScriptDriver(GameSession& session, std::ostream& out, std::ostream& err)
    : context_(session, out),
      actions_(context_),
      reports_(context_),
      sdk_(context_),
      web_(context_),
      ads_(context_),
      err_(err) {
    // The table's entries call back into these member groups, so they work only while this driver
    // stays alive and in place.
    actions_.addTo(table_);
    reports_.addTo(table_);
    sdk_.addTo(table_);
    web_.addTo(table_);
    ads_.addTo(table_);
}

int ScriptDriver::runFile(const std::filesystem::path& file) {
    using Kind = engine::RegularFile::Contents::Kind;
    const auto contents = engine::RegularFile::read(file, kMaxScriptBytes);
    if (contents.kind != Kind::Text) {
        const std::string why = contents.kind == Kind::NotAFile ? "it is " + contents.problem : contents.problem;
        err_ << file.string() << ": cannot read the script: " << why << '\n';
        return 2;
    }
    return run(contents.text, file.string());
}

int ScriptDriver::report(const std::string& name, const ScriptLine& line, const ScriptError& error) {
    // Printed items are flushed first, so that they come before the message when both streams go
    // to the same terminal.
    context_.out().flush();
    err_ << name << ":" << line.number << ": ";
    if (error.kind() == ScriptError::Kind::Failed)
        err_ << "expect failed: ";
    else if (error.kind() == ScriptError::Kind::Stopped)
        err_ << "before \"" << shown(line) << "\": ";
    else
        err_ << "cannot run \"" << shown(line) << "\": ";
    err_ << engine::Utf8::excerpt(error.what(), kShownReason) << '\n';
    return error.exitCode();
}

int ScriptDriver::prepare(std::string_view text, const std::string& name, Prepared& script) {
    script.lines = ScriptParser::parse(text);
    // One slot of arguments per line. Commands are pushed in step with the lines, so index i means
    // the same line in all three vectors.
    script.args.resize(script.lines.size());
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        try {
            if (!script.lines[i].error.empty()) throw ScriptError::unrunnable(script.lines[i].error);
            // Only the address of the entry is kept. That holds because the table is filled in the
            // constructor and not added to afterwards.
            script.commands.push_back(&table_.match(script.lines[i], script.args[i]));
        } catch (const ScriptError& e) {
            return report(name, script.lines[i], e);
        }
    }
    return 0;
}

int ScriptDriver::check(std::string_view text, const std::string& name) {
    Prepared script;
    return prepare(text, name, script);
}

int ScriptDriver::run(std::string_view text, const std::string& name) {
    Prepared script;
    if (const int code = prepare(text, name, script)) return code;
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        try {
            // Asked before each command, so a script that runs no frames also ends on a signal.
            if (const int signal = StopSignal::received()) throw ScriptError::stopped(signal);
            script.commands[i]->run(script.args[i]);
        } catch (const ScriptError& e) {
            return report(name, script.lines[i], e);
        } catch (const std::exception& e) {
            // Game code reached from a command threw past the engine's own guards.
            return report(name, script.lines[i], ScriptError::unrunnable(std::string("it threw: ") + e.what()));
        }
    }
    context_.out().flush();
    return 0;
}
