/*
 * Keeps the script commands in a list and picks the one that a script line names. add() works out
 * the allowed argument counts from the usage text, and match() later holds a line to them. match()
 * does not run anything: it returns the command and fills `args`, leaving the call to its caller.
 */
#include "app/CommandTable.h"

#include <sstream>

#include "app/ScriptError.h"

void CommandTable::add(std::string name, std::string usage, Handler run) {
    Command c{std::move(name), std::move(usage), 0, 0, std::move(run)};
    // Each space-separated word is one argument: "[PREFIX]" gives 0 to 1, "PATH true|false"
    // exactly 2. Alternatives must therefore be written without spaces around the bar.
    std::istringstream words(c.usage);
    for (std::string w; words >> w;) {
        ++c.maxArgs;
        if (w.front() != '[') ++c.minArgs;
    }
    commands_.push_back(std::move(c));
}

const CommandTable::Command* CommandTable::find(const std::string& name) const {
    // The first match wins, so a name added a second time is not reached.
    for (const auto& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

std::string CommandTable::formsOf(const std::string& verb) const {
    std::string out;
    // The added space keeps a verb from matching a longer word that merely starts with it.
    for (const auto& c : commands_)
        if (c.name.starts_with(verb + " ")) out += (out.empty() ? "" : ", ") + c.name.substr(verb.size() + 1);
    return out;
}

const CommandTable::Command& CommandTable::match(const ScriptLine& line, Args& args) const {
    const auto& w = line.words;
    // Two-word names are tried first, so the second word is taken as an argument only when no such
    // pair exists. The line must hold at least one word, or at(0) throws.
    const Command* command = w.size() >= 2 ? find(w[0] + " " + w[1]) : nullptr;
    std::size_t used = 2;
    if (command == nullptr) {
        command = find(w.at(0));
        used = 1;
    }
    if (command == nullptr) {
        const std::string forms = formsOf(w[0]);
        if (!forms.empty())
            throw ScriptError::unrunnable("unknown form \"" + w[0] + (w.size() >= 2 ? " " + w[1] : "") + "\"; " + w[0] +
                                          " takes: " + forms);
        throw ScriptError::unrunnable("unknown command \"" + w[0] + "\"");
    }
    args.assign(w.begin() + static_cast<std::ptrdiff_t>(used), w.end());
    if (args.size() < command->minArgs || args.size() > command->maxArgs)
        throw ScriptError::unrunnable("\"" + command->name + "\" takes " +
                                      (command->usage.empty() ? "no arguments" : command->usage) + " (" +
                                      std::to_string(args.size()) + " given)");
    return *command;
}
