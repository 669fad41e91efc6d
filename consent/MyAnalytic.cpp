/*
 * Turns each game event into a bare name and hands it to the app-events SDK. The public methods
 * either call send directly or go through sendForLevel, which adds the level and then calls send,
 * so every event leaves by that one function. Nothing is remembered between calls: an event raised
 * twice is sent twice, and no order is required.
 */
#include "consent/MyAnalytic.h"

#include "platform/sdk/AppEvents.h"

void MyAnalytic::send(std::string_view name) { sdk::AppEvents::logAppEvent(name); }

// Joins the event and the level with an underscore: LEVEL_FAILED at level 12 becomes
// "LEVEL_FAILED_12". The level is not checked, so any number ends up in the name. The joined text
// is a temporary that lasts only until send returns.
void MyAnalytic::sendForLevel(std::string_view event, int level) {
    send(std::string(event) + "_" + std::to_string(level));
}

void MyAnalytic::EventLevelStart(int level) { sendForLevel(EVENT_LEVEL_START, level); }
void MyAnalytic::EventLevelCompleted(int level) { sendForLevel(EVENT_LEVEL_COMPLETED, level); }
void MyAnalytic::EventLevelFailed(int level) { sendForLevel(EVENT_LEVEL_FAILED, level); }
void MyAnalytic::EventLevelSkip(int level) { sendForLevel(EVENT_LEVEL_SKIP, level); }
void MyAnalytic::EventMultiplyMoneyPressed(int level) { sendForLevel(EVENT_MULTIPLY_MONEY, level); }
void MyAnalytic::EventRestartPressed(int level) { sendForLevel(EVENT_PRESSED_RESTART, level); }

void MyAnalytic::EventUseLantern(int level) { sendForLevel(EVENT_USE_LANTERN, level); }
void MyAnalytic::EventUseLight(int level) { sendForLevel(EVENT_USE_LIGHT, level); }
void MyAnalytic::EventUseGhost(int level) { sendForLevel(EVENT_USE_GHOST, level); }
void MyAnalytic::EventUseTime(int level) { sendForLevel(EVENT_USE_TIME, level); }

void MyAnalytic::EventAdLantern(int level) { sendForLevel(EVENT_AD_LANTERN, level); }
void MyAnalytic::EventAdLight(int level) { sendForLevel(EVENT_AD_LIGHT, level); }
void MyAnalytic::EventAdGhost(int level) { sendForLevel(EVENT_AD_GHOST, level); }
void MyAnalytic::EventAdTime(int level) { sendForLevel(EVENT_AD_TIME, level); }

// Unlike the use and ad events for the same four items, the won events carry no level.
void MyAnalytic::EventWonLantern() { send(EVENT_WON_LANTERN); }
void MyAnalytic::EventWonLight() { send(EVENT_WON_LIGHT); }
void MyAnalytic::EventWonGhost() { send(EVENT_WON_GHOST); }
void MyAnalytic::EventWonTime() { send(EVENT_WON_TIME); }

void MyAnalytic::EventShowInter() { send(EVENT_SHOW_INTER); }
void MyAnalytic::EventShowIncentivado() { send(EVENT_SHOW_INCENTIVADO); }
void MyAnalytic::moreappsPressed(const std::string& /*lugar*/) { send(EVENT_PRESSED_MOREAPPS); }
void MyAnalytic::PressedSpinWheelFree() { send(EVENT_PRESSED_SPINWHEEL_FREE); }
void MyAnalytic::PressedSpinWheelMoney() { send(EVENT_PRESSED_SPINWHEEL_MONEY); }
