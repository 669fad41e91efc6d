#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandTable.h"

class ScriptContext;

// The commands that look: `print`, `get` and `pref get|dump` write one line per item on
// standard output; `expect` checks the same things and prints nothing when they hold.
// Events, log lines and sounds are shown once: a `print` of that kind consumes what
// arrived since the last one, an `expect` only looks.
class ReportCommands {
public:
    explicit ReportCommands(ScriptContext& context) : context_(context) {}

    void addTo(CommandTable& table);

private:
    using Args = CommandTable::Args;

    void addPrints(CommandTable& t);
    void addExpects(CommandTable& t);

    bool active(const std::string& path) const;
    std::string text(const std::string& path) const;
    std::string field(const std::string& path, const std::string& typeAndField) const;
    std::optional<std::string> pref(const std::string& key) const;
    std::vector<std::string> logLines(const std::string& prefix) const;
    void expectPosition(const Args& a) const;
    void expectArrived(const std::string& kind, const std::vector<std::string>& arrived, const std::string& wanted,
                       bool present) const;

    ScriptContext& context_;
};
