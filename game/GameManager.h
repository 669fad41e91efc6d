#pragma once

#include <cstdint>
#include <vector>

#include "game/Action_Type.h"
#include "game/Level.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace engine
namespace controls {
class Joystick;
}
class ButtonAction;
class CopController;
class PlayerController;
class SoundManager;
class Timer;
class IncentivadoEventArgs;
class InterstitialEventArgs;

// Runs one level of the game scene: picks and places the level, configures the scene for
// its type, watches the player for the end, pauses and resumes, shows the end screens,
// pays and multiplies the reward, applies the helps and answers the ad events.
class GameManager : public engine::Behaviour {
public:
    // A level's base reward in coins, drawn from [kRewardMin, kRewardMaxExclusive).
    static constexpr int kRewardMin = 40;
    static constexpr int kRewardMaxExclusive = 60;

    std::vector<Level> Levels;
    engine::Ref<engine::GameObject> Lights;
    engine::Ref<engine::GameObject> JoystickCanvas;
    engine::Ref<engine::GameObject> Joystick;
    engine::Ref<engine::GameObject> TimerText;
    engine::Ref<engine::GameObject> AdPanel;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::GameObject> btnHelpTime;
    engine::Ref<engine::GameObject> btnHelpGhosts;
    engine::Ref<engine::GameObject> btnHelpLantern;
    engine::Ref<engine::GameObject> btnHelpLight;
    engine::Ref<engine::GameObject> LevelCompletedMenu;
    engine::Ref<engine::GameObject> LevelFailedMenu;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> CoinsText;
    engine::Ref<engine::Text> RewaredText;
    // The failed card's line that tells the child what ended the level.
    engine::Ref<engine::Text> failCauseText;
    // The pause panel, opened by itself when the window loses the player's attention, and
    // by the desktop's Escape and P keys.
    engine::Ref<engine::GameObject> pausePanel;
    bool showads = true;
    int rewaredIndex = 0;
    int rewaredMultiplyIndex = 0;
    engine::Ref<PlayerController> playerController;
    bool allowSound = true;
    engine::Ref<Timer> timer;
    Action_Type actionAdPressed = Action_Type::LANTERN;
    engine::Ref<engine::Button> buttonMultiplyMoney;
    engine::Ref<engine::Text> multiplyMoneyText;
    bool firstTime = true;
    int indexLevel = 0;
    int multiplyMoney = 2;
    bool timekeeperMode = false;
    std::vector<engine::Ref<CopController>> fantasmas;

    // Entry points of the scene's controls.
    void pauseGame();
    void resumeGame();
    void ReloadLevel();
    void NextLeve();
    // The ad paths: skip the failed level, watch the help's video, multiply the reward.
    void skipLevel();
    void showIncentivatedAd();
    void MultiplyMoney();
    // The home control of the pause, completed and failed panels.
    void GoHome();
    void goToRuleta();

    // Called by the timer, the help buttons and the help's video popup.
    void gameOver(bool timeEnds);
    void showPopUpVideoToAction(Action_Type action);
    void activeAction(Action_Type action, float time);

    // Handlers of the mediation controller's events.
    void activarBotonRecomensa(engine::Component* sender, const IncentivadoEventArgs& args);
    void DarRecompensa(engine::Component* sender, const IncentivadoEventArgs& args);
    void interAbierto(engine::Component* sender, const InterstitialEventArgs& args);
    void interCerrado(engine::Component* sender, const InterstitialEventArgs& args);

    // The level manager of the running scene, on the object named "Game Manager"; throws
    // when there is none.
    static GameManager& inScene(engine::Engine& engine);

    static void describe(engine::TypeBuilder<GameManager>& t);

protected:
    void created() override;
    void started() override;
    void frame() override;
    void destroyed() override;

private:
    // Set-up steps.
    void chooseLevel();
    const Level& playedLevel() const;
    void configureForType(LEVEL_TYPE type);
    void showLevelNumber();
    void findActors();
    void drawReward();
    void initTimeKeeper();
    void startTimeKeeper();

    // Timed sequences.
    engine::Routine ShowLvlCompleted();
    engine::Routine ShowLvlFailed();
    void showFailCause(bool timeRanOut);
    void payLevel();
    engine::Routine LightsOff(float time);
    engine::Routine resumeGhosts(float time);

    void watchPlayer();
    void pauseWhenLeft();
    void answerPauseKeys();
    void openPausePanel();
    bool joystickMoved();
    void MultiplyReward();
    void grantHelp(const char* countKey, void (*report)(int level));
    void skipToNextLevel();
    void reloadScene();

    void subscribeToAds();
    void unsubscribeFromAds();
    void offerVideos();
    void setHelpVideosOffered(bool offered);
    std::vector<ButtonAction*> helpButtons() const;
    void forEachGhost(void (CopController::*action)());
    void setFlag(const char* key, int value);
    void addToSaved(const char* key, long long amount);
    int levelNumber() const { return indexLevel + 1; }

    static constexpr std::int64_t kNoFrame = -2;
    std::int64_t backPressedFrame_ = kNoFrame;
    std::int64_t interClosedFrame_ = kNoFrame;

    engine::Ref<controls::Joystick> movement_;
    // Once the level is left (next level, retry, skip reward), a second such move in the same
    // frame pays and saves nothing: it would otherwise count twice.
    bool leaving_ = false;
};
