#pragma once

// Every key of the preference store, in one place. Keys are case-sensitive: "coins"
// (the player's balance) and "Coins" (the ad library's sample counter) are unrelated.
namespace PrefKeys {

// Progress and currency
inline constexpr const char* kLevel = "level";        // 0-based index of the next level; default 0
inline constexpr const char* kCoins = "coins";        // coin balance; default 0
inline constexpr const char* kSampleCoins = "Coins";  // sample reward screen's counter; default 0

// Helps owned
inline constexpr const char* kNumberLantern = "NUMBER_LANTERN";
inline constexpr const char* kNumberLightsOn = "NUMBER_LIGHTS_ON";
inline constexpr const char* kNumberHideGhost = "NUMBER_HIDE_GHOST";
inline constexpr const char* kNumberMoreTime = "NUMBER_MORE_TIME";

// Help requests (set by a button, cleared when carried out)
inline constexpr const char* kLanternActive = "LANTERN_ACTIVE";
inline constexpr const char* kLightsOnActive = "LIGHTS_ON_ACTIVE";
inline constexpr const char* kHideGhostActive = "HIDE_GHOST_ACTIVE";
inline constexpr const char* kMoreTimeActive = "MORE_TIME_ACTIVE";

// Helps in effect and level flags
inline constexpr const char* kLanternIsActivated = "LANTERN_IS_ACTIVATED";
inline constexpr const char* kLightsOnIsActivated = "LIGHTS_ON_IS_ACTIVATED";
inline constexpr const char* kHideGhostIsActivated = "HIDE_GHOST_IS_ACTIVATED";
inline constexpr const char* kLightsOff = "LIGHTS_OFF";
inline constexpr const char* kTimerRunning = "TimerRunning";  // written, never read

// Stickers, costumes, wheel
inline constexpr const char* kStickerCountPrefix = "Amount_Stick_";  // + collection + "_" + sticker
inline constexpr const char* kNewSticker = "NewSticker";
inline constexpr const char* kCostume = "Costume";
inline constexpr const char* kFreeWheelTickets = "FREE_WHEEL_TICKETS";
inline constexpr const char* kSysString = "sysString";  // daily-ticket time stamp (string)

// Settings and one-time flags
inline constexpr const char* kFirstTimeGame = "FIRST_TIME_GAME";
inline constexpr const char* kTutorialOn = "Tutorial_ON";
inline constexpr const char* kSoundOn = "SoundOn";        // default 1
inline constexpr const char* kSfxIndex = "sfxindex";      // 1: effects off
inline constexpr const char* kMusicIndex = "musicindex";  // 1: music off
inline constexpr const char* kVib = "vib";                // 1: vibration off

// Ads and consent
inline constexpr const char* kIncentivadoCargado = "INCENTIVADO_CARGADO";
inline constexpr const char* kGdprAceptado = "GDPR_Aceptado";  // default 1 for AdMob, 0 for the popup

inline constexpr int kSoundOnDefault = 1;
inline constexpr int kGdprDefaultForAdmob = 1;
inline constexpr int kGdprDefaultForPopup = 0;

}  // namespace PrefKeys
