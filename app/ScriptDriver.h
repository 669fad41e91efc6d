#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ActionCommands.h"
#include "app/AdCommands.h"
#include "app/CommandTable.h"
#include "app/ReportCommands.h"
#include "app/ScriptContext.h"
#include "app/ScriptParser.h"
#include "app/SdkCommands.h"
#include "app/WebCommands.h"

class GameSession;
class ScriptError;

// Plays a script against a session. Printed items go to `out`, one a line. The result is
// the exit code: 0 when the script ran to its end, 1 at the first `expect` that does not
// hold, 2 for a command that cannot run; for both, a message on `err` names the script
// file and line. Every line is checked against the command table before the first one
// runs, so a misspelt command late in a long script costs no play time.
class ScriptDriver {
public:
    ScriptDriver(GameSession& session, std::ostream& out, std::ostream& err);

    int runFile(const std::filesystem::path& file);
    // `name` stands for the file in messages.
    int run(std::string_view text, const std::string& name);
    // Reads and checks every line as run() does first, and runs nothing: 0 or 2.
    int check(std::string_view text, const std::string& name);

private:
    struct Prepared {
        std::vector<ScriptLine> lines;
        std::vector<const CommandTable::Command*> commands;
        std::vector<CommandTable::Args> args;
    };

    int prepare(std::string_view text, const std::string& name, Prepared& script);
    int report(const std::string& name, const ScriptLine& line, const ScriptError& error);

    ScriptContext context_;
    ActionCommands actions_;
    ReportCommands reports_;
    SdkCommands sdk_;
    WebCommands web_;
    AdCommands ads_;
    CommandTable table_;
    std::ostream& err_;
};
