#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "app/ActionCommands.h"
#include "app/CommandTable.h"
#include "app/ReportCommands.h"
#include "app/ScriptContext.h"
#include "app/SdkCommands.h"

class GameSession;
class ScriptError;
struct ScriptLine;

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

private:
    int report(const std::string& name, const ScriptLine& line, const ScriptError& error);

    ScriptContext context_;
    ActionCommands actions_;
    ReportCommands reports_;
    SdkCommands sdk_;
    CommandTable table_;
    std::ostream& err_;
};
