#pragma once

#include "app/CommandTable.h"

class ScriptContext;

// The commands of the sandbox ad SDKs: steer how AdMob's formats and Unity Ads'
// placements answer, answer the test ad on screen as its user would, and print or
// expect the calls the SDKs received.
class SdkCommands {
public:
    explicit SdkCommands(ScriptContext& context) : context_(context) {}

    void addTo(CommandTable& table);

private:
    using Args = CommandTable::Args;

    void steer(const char* network, const Args& a);
    void answer(const Args& a);
    void print(const Args& a);
    void expect(const Args& a);

    ScriptContext& context_;
};
