#include "app/ScriptDriver.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "app/ScriptError.h"
#include "app/ScriptParser.h"

namespace {

std::string shown(const ScriptLine& line) {
    std::string out;
    for (const auto& w : line.words) {
        const bool quote = w.empty() || w.find_first_of(" \t#\"") != std::string::npos;
        out += (out.empty() ? "" : " ") + (quote ? "\"" + w + "\"" : w);
    }
    return out;
}

}  // namespace

ScriptDriver::ScriptDriver(GameSession& session, std::ostream& out, std::ostream& err)
    : context_(session, out), actions_(context_), reports_(context_), sdk_(context_), err_(err) {
    actions_.addTo(table_);
    reports_.addTo(table_);
    sdk_.addTo(table_);
}

int ScriptDriver::runFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        err_ << file.string() << ": cannot read the script\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    return run(text.str(), file.string());
}

int ScriptDriver::report(const std::string& name, const ScriptLine& line, const ScriptError& error) {
    context_.out().flush();
    err_ << name << ":" << line.number << ": ";
    if (error.kind() == ScriptError::Kind::Failed)
        err_ << "expect failed: ";
    else
        err_ << "cannot run \"" << shown(line) << "\": ";
    err_ << error.what() << '\n';
    return error.exitCode();
}

int ScriptDriver::run(std::string_view text, const std::string& name) {
    const std::vector<ScriptLine> lines = ScriptParser::parse(text);
    std::vector<const CommandTable::Command*> commands;
    std::vector<CommandTable::Args> args(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            if (!lines[i].error.empty()) throw ScriptError::unrunnable(lines[i].error);
            commands.push_back(&table_.match(lines[i], args[i]));
        } catch (const ScriptError& e) {
            return report(name, lines[i], e);
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            commands[i]->run(args[i]);
        } catch (const ScriptError& e) {
            return report(name, lines[i], e);
        } catch (const std::exception& e) {
            // Game code reached from a command threw past the engine's own guards.
            return report(name, lines[i], ScriptError::unrunnable(std::string("it threw: ") + e.what()));
        }
    }
    context_.out().flush();
    return 0;
}
