#pragma once

#include "app/CommandTable.h"

class ScriptContext;

// The commands of the ad library's platform: point a host at a test server or
// answer the next request to a path, set the Java bridge's device profile or
// make one of its calls fail, and print the mediation controller's tables.
class AdCommands {
public:
    explicit AdCommands(ScriptContext& context) : context_(context) {}

    void addTo(CommandTable& table);

private:
    using Args = CommandTable::Args;

    static constexpr int kWaitSeconds = 20;

    void wait(const Args& a);
    void route(const Args& a);
    void answer(const Args& a, bool fail);
    void profile(const Args& a);
    void printAds(const Args& a);

    ScriptContext& context_;
};
