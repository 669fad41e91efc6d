#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ScriptParser.h"

// The script commands by name. A name is one word ("click") or two ("print text"); the
// words after it are the command's arguments.
class CommandTable {
public:
    using Args = std::vector<std::string>;
    using Handler = std::function<void(const Args&)>;

    struct Command {
        std::string name;
        std::string usage;  // the arguments, as docs/driver.md writes them
        std::size_t minArgs = 0;
        std::size_t maxArgs = 0;
        Handler run;
    };

    // `usage` names the arguments ("PATH Type.field VALUE"); the counts follow from it,
    // with [OPTIONAL] words counted as optional.
    void add(std::string name, std::string usage, Handler run);

    // The command a line names and its arguments; throws ScriptError (unrunnable) for an
    // unknown command or a wrong number of arguments.
    const Command& match(const ScriptLine& line, Args& args) const;

private:
    const Command* find(const std::string& name) const;
    std::string formsOf(const std::string& verb) const;

    std::vector<Command> commands_;
};
