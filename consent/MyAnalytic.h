/*
 * Lists the event names and offers one static function for each, so callers never spell a name
 * themselves and need no object. The functions that take a level produce a separate name for each
 * level, and the others a single fixed name. The constants hold the fixed part, and the private
 * functions complete and send it.
 */
#pragma once

#include <string>
#include <string_view>

// The game's analytics events. Each is a bare name handed to the app-events SDK, with no
// value and no parameters; per-level events carry the level number in the name
// ("LEVEL_START_1"), so the level is the caller's 1-based layout number.
class MyAnalytic {
public:
    // The text is what reaches the SDK, not the constant's name. Changing a text starts a new
    // event, and later counts no longer join the earlier ones.
    static constexpr std::string_view EVENT_LEVEL_START = "LEVEL_START";
    static constexpr std::string_view EVENT_LEVEL_COMPLETED = "LEVEL_COMPLETED";
    static constexpr std::string_view EVENT_LEVEL_FAILED = "LEVEL_FAILED";
    static constexpr std::string_view EVENT_LEVEL_SKIP = "LEVEL_SKIP";
    static constexpr std::string_view EVENT_MULTIPLY_MONEY = "MULTIPLY_MONEY";
    // Use and ad events exist for the same four items, and the prefix tells them apart: at level 3
    // the time item gives "USE_TIME_3" or "AD_TIME_3".
    static constexpr std::string_view EVENT_USE_LANTERN = "USE_LANTERN";
    static constexpr std::string_view EVENT_USE_LIGHT = "USE_LIGHT";
    static constexpr std::string_view EVENT_USE_GHOST = "USE_GHOST";
    static constexpr std::string_view EVENT_USE_TIME = "USE_TIME";
    static constexpr std::string_view EVENT_AD_LANTERN = "AD_LANTERN";
    static constexpr std::string_view EVENT_AD_LIGHT = "AD_LIGHT";
    static constexpr std::string_view EVENT_AD_GHOST = "AD_GHOST";
    static constexpr std::string_view EVENT_AD_TIME = "AD_TIME";
    // The text says PRESS where the constant says PRESSED, so look for reported events by their
    // text. The more-apps and wheel events differ in the same way.
    static constexpr std::string_view EVENT_PRESSED_RESTART = "PRESS_RESTART";
    // Sent exactly as written, without a level, like the remaining names below.
    static constexpr std::string_view EVENT_WON_LANTERN = "WON_LANTERN";
    static constexpr std::string_view EVENT_WON_LIGHT = "WON_LIGHT";
    static constexpr std::string_view EVENT_WON_GHOST = "WON_GHOST";
    static constexpr std::string_view EVENT_WON_TIME = "WON_TIME";
    static constexpr std::string_view EVENT_SHOW_INTER = "SHOW_INTER";
    static constexpr std::string_view EVENT_SHOW_INCENTIVADO = "SHOW_INCENTIVADO";
    static constexpr std::string_view EVENT_PRESSED_MOREAPPS = "PRESS_MOREAPPS";
    // Free and paid presses have separate names because an event has no parameter that could tell
    // them apart.
    static constexpr std::string_view EVENT_PRESSED_SPINWHEEL_FREE = "PRESS_WHEEL_FREE";
    static constexpr std::string_view EVENT_PRESSED_SPINWHEEL_MONEY = "PRESS_WHEEL_MONEY";

    // The number goes into the name as given. A caller holding a zero-based index must add one
    // first, or its first level is reported as "LEVEL_START_0".
    static void EventLevelStart(int level);
    static void EventLevelCompleted(int level);
    static void EventLevelFailed(int level);
    static void EventLevelSkip(int level);
    static void EventMultiplyMoneyPressed(int level);
    static void EventRestartPressed(int level);

    static void EventUseLantern(int level);
    static void EventUseLight(int level);
    static void EventUseGhost(int level);
    static void EventUseTime(int level);

    static void EventAdLantern(int level);
    static void EventAdLight(int level);
    static void EventAdGhost(int level);
    static void EventAdTime(int level);

    static void EventWonLantern();
    static void EventWonLight();
    static void EventWonGhost();
    static void EventWonTime();

    static void EventShowInter();
    static void EventShowIncentivado();
    // Where the button sits is not part of the event: every more-apps press counts alike.
    static void moreappsPressed(const std::string& lugar);
    static void PressedSpinWheelFree();
    static void PressedSpinWheelMoney();

private:
    // Private, so that code outside the class can send only the names listed above.
    static void send(std::string_view name);
    // Takes the name without a trailing underscore, since the separator is added here.
    static void sendForLevel(std::string_view event, int level);
};
