#pragma once

#include "app/CommandTable.h"

class ScriptContext;

// The commands that act on the game: boot and scenes, frames and time, input, buttons,
// entry points and fields, placing objects, preferences, device and wall clock.
class ActionCommands {
public:
    explicit ActionCommands(ScriptContext& context) : context_(context) {}

    void addTo(CommandTable& table);

    // `seconds` gives up when game time stands still this long in real time (a time
    // scale of 0 that nothing lifts), instead of running forever.
    static constexpr double kStallSeconds = 10.0;

private:
    using Args = CommandTable::Args;

    void frames(const Args& a);
    void seconds(const Args& a);
    void key(const Args& a);
    void pointer(const Args& a, const char* action);
    void click(const Args& a);
    void call(const Args& a);
    void set(const Args& a);
    void move(const Args& a);
    void prefSet(const Args& a, bool text);
    void language(const Args& a);
    void screen(const Args& a);
    void clock(const Args& a, const char* action);

    ScriptContext& context_;
};
