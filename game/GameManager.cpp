/*
 * Runs one play of a level, from load to leaving. Set-up picks the level, places it and collects
 * its player and ghosts; after that, frame() watches the player's end flags, the window focus, the
 * pause keys and the first joystick move. An end flag brings up its card after a delay, while
 * gameOver() shows the failed card at once. Leaving saves what was earned, then loads the same
 * scene again or hands over to the navigator. Ad events come in through PubliController, and
 * actionAdPressed remembers what a rewarded video was asked for.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "ads/mediation/IncentivadoEventArgs.h"
#include "ads/mediation/InterstitialEventArgs.h"
#include "ads/mediation/PubliController.h"
#include "consent/MyAnalytic.h"
#include "frontend/DeviceLanguage.h"
#include "frontend/SceneNavigator.h"
#include "frontend/SoundManager.h"
#include "game/ButtonAction.h"
#include "game/CopController.h"
#include "game/PlayerController.h"
#include "game/Timer.h"
#include "platform/controls/Joystick.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "progress/PrefKeys.h"
#include "progress/SavedCount.h"

namespace {
constexpr float kTimeLevelSeconds = 25.0f;
// The last factor a reward can be multiplied by; MultiplyReward() closes the button once it has
// been used.
constexpr int kHighestMultiplier = 3;
constexpr double kCompletedDelay = 2.0;
constexpr double kFailedDelay = 2.5;
// The desktop's keys for the pause panel: Escape (the back key) opens and closes it, P opens it.
constexpr const char* kBackKey = "Escape";
constexpr const char* kPauseKey = "P";
constexpr const char* kWheelScene = "WheelFortune";

}  // namespace

void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
    t.field("Levels", &GameManager::Levels)
        .field("Lights", &GameManager::Lights)
        .field("JoystickCanvas", &GameManager::JoystickCanvas)
        .field("Joystick", &GameManager::Joystick)
        .field("TimerText", &GameManager::TimerText)
        .field("AdPanel", &GameManager::AdPanel)
        .field("skipButton", &GameManager::skipButton)
        .field("btnHelpTime", &GameManager::btnHelpTime)
        .field("btnHelpGhosts", &GameManager::btnHelpGhosts)
        .field("btnHelpLantern", &GameManager::btnHelpLantern)
        .field("btnHelpLight", &GameManager::btnHelpLight)
        .field("LevelCompletedMenu", &GameManager::LevelCompletedMenu)
        .field("LevelFailedMenu", &GameManager::LevelFailedMenu)
        .field("LevelText", &GameManager::LevelText)
        .field("CoinsText", &GameManager::CoinsText)
        .field("RewaredText", &GameManager::RewaredText)
        .field("failCauseText", &GameManager::failCauseText)
        .field("pausePanel", &GameManager::pausePanel)
        .field("showads", &GameManager::showads)
        .field("rewaredIndex", &GameManager::rewaredIndex)
        .field("rewaredMultiplyIndex", &GameManager::rewaredMultiplyIndex)
        .field("playerController", &GameManager::playerController)
        .field("allowSound", &GameManager::allowSound)
        .field("timer", &GameManager::timer)
        .field("actionAdPressed", &GameManager::actionAdPressed)
        .field("buttonMultiplyMoney", &GameManager::buttonMultiplyMoney)
        .field("multiplyMoneyText", &GameManager::multiplyMoneyText)
        .field("firstTime", &GameManager::firstTime)
        .field("indexLevel", &GameManager::indexLevel)
        .field("multiplyMoney", &GameManager::multiplyMoney)
        .field("timekeeperMode", &GameManager::timekeeperMode)
        .field("fantasmas", &GameManager::fantasmas)
        .entry("pauseGame", &GameManager::pauseGame)
        .entry("resumeGame", &GameManager::resumeGame)
        .entry("ReloadLevel", &GameManager::ReloadLevel)
        .entry("NextLeve", &GameManager::NextLeve)
        .entry("skipLevel", &GameManager::skipLevel)
        .entry("showIncentivatedAd", &GameManager::showIncentivatedAd)
        .entry("MultiplyMoney", &GameManager::MultiplyMoney)
        .entry("GoHome", &GameManager::GoHome)
        .entry("goToRuleta", &GameManager::goToRuleta)
        .entry("gameOver", &GameManager::gameOver)
        .entry("showPopUpVideoToAction", &GameManager::showPopUpVideoToAction);
}

// Hands out a reference, so a scene without the manager fails here with a clear message and
// callers have no null to test.
GameManager& GameManager::inScene(engine::Engine& engine) {
    engine::GameObject* object = engine.find("Game Manager");
    GameManager* manager = object != nullptr ? object->getComponent<GameManager>() : nullptr;
    if (manager == nullptr) throw std::runtime_error("the scene has no \"Game Manager\" object with a GameManager");
    return *manager;
}

// Set-up ---------------------------------------------------------------------

void GameManager::created() {
    // Has to come first: playedLevel() below reads the indexLevel set here.
    chooseLevel();
    // All four help buttons start hidden; configureForType() and findActors() bring back the ones
    // that suit this level.
    for (const auto& button : {btnHelpTime, btnHelpGhosts, btnHelpLantern, btnHelpLight}) button->setActive(false);
    // These flags are saved preferences and outlive the scene, so a level left while a light help
    // was on could otherwise pass it on to this one.
    engine().prefs().setInt(PrefKeys::kLanternIsActivated, 0);
    engine().prefs().setInt(PrefKeys::kLightsOnIsActivated, 0);
    engine().prefs().setInt(PrefKeys::kLightsOff, 0);
    engine().prefs().flush();
    timer->gameObject().setActive(false);

    const Level& level = playedLevel();
    // Runs before the level is placed, so the level's objects come up with kLightsOff already
    // saved.
    configureForType(level.type);
    engine().instantiate(*level.level);
    showLevelNumber();
    // Has to follow instantiate(): a search made earlier would miss the player and the ghosts that
    // the level brings.
    findActors();
    drawReward();
}

void GameManager::chooseLevel() {
    if (Levels.empty()) throw std::out_of_range("GameManager: Levels is empty, there is no level to play");
    // With 10 levels, a saved 9 plays index 9, while a saved 10 or -1 draws an index from 0 to 9.
    // The saved number itself is left as it is.
    const int saved = engine().prefs().getInt(PrefKeys::kLevel, 0);
    // Capped so that the list's size fits the int used for the comparison and the draw.
    const int count = static_cast<int>(std::min<std::size_t>(Levels.size(), std::numeric_limits<int>::max()));
    // A negative value (a damaged save) names no level: it is played as one past the end.
    if (saved < 0)
        engine().log().warning("GameManager: saved \"level\" " + std::to_string(saved) +
                               " is not a level index; playing a random level");
    // Past the hand-built levels, every load plays a random one of them.
    indexLevel = saved >= 0 && saved < count ? saved : engine().random().randomInt(0, count);
}

// Call it only after chooseLevel(); at() turns an index outside the list into an exception.
const Level& GameManager::playedLevel() const { return Levels.at(static_cast<std::size_t>(indexLevel)); }

void GameManager::configureForType(LEVEL_TYPE type) {
    // Types other than DARK and TIME need nothing beyond the reset that created() has already
    // done.
    if (type == LEVEL_TYPE::DARK) {
        setFlag(PrefKeys::kLightsOff, 1);
        Lights->setActive(false);
        btnHelpLantern->setActive(true);
        btnHelpLight->setActive(true);
    } else if (type == LEVEL_TYPE::TIME) {
        btnHelpTime->setActive(true);
        timer->gameObject().setActive(true);
        initTimeKeeper();
    }
}

// Shows the full 25 seconds but does not start the clock; startTimeKeeper() does that when frame()
// sees the first joystick move.
void GameManager::initTimeKeeper() {
    timekeeperMode = true;
    timer->timeRemaining = kTimeLevelSeconds;
    timer->DisplayTime(kTimeLevelSeconds);
}

// A saved 0 reads as level 1. The sum is made in long long because adding 1 to the largest int
// would overflow.
void GameManager::showLevelNumber() {
    const bool spanish = usesSpanish(engine().device());
    // The saved number, not indexLevel: a replayed random level still shows the growing count.
    const long long shown = static_cast<long long>(engine().prefs().getInt(PrefKeys::kLevel, 0)) + 1;
    LevelText->text = (spanish ? "NIVEL " : "LEVEL ") + std::to_string(shown);
}

void GameManager::findActors() {
    playerController = engine().findObjectOfType<PlayerController>();
    // Logged without stopping the load: the other methods test playerController before they use
    // it.
    if (!playerController)
        engine().log().error("GameManager: level " + std::to_string(levelNumber()) + " has no PlayerController");
    // The list is filled once per load, so a ghost created later would not be reached by
    // forEachGhost().
    for (CopController* ghost : engine().findObjectsOfType<CopController>()) fantasmas.emplace_back(ghost);
    if (!fantasmas.empty()) btnHelpGhosts->setActive(true);
}

void GameManager::drawReward() {
    rewaredIndex = engine().random().randomInt(kRewardMin, kRewardMaxExclusive);
    // Kept apart as the base amount: MultiplyReward() overwrites rewaredIndex, and a second
    // multiplication must start from the drawn number again.
    rewaredMultiplyIndex = rewaredIndex;
    RewaredText->text = std::to_string(rewaredIndex);
}

void GameManager::started() {
    subscribeToAds();
    MyAnalytic::EventLevelStart(levelNumber());
}

// The ad handlers capture this object, so they have to be removed before it goes.
void GameManager::destroyed() { unsubscribeFromAds(); }

// Every frame ------------------------------------------------------------------

void GameManager::frame() {
    // Read from the preferences each frame, so a change in the saved coins shows without anyone
    // telling this class.
    CoinsText->text = std::to_string(engine().prefs().getInt(PrefKeys::kCoins, 0));
    // Runs before the two pause checks: a level that ends in this frame has already hidden the
    // joystick, so neither of them opens the pause panel over the ending.
    watchPlayer();
    pauseWhenLeft();
    answerPauseKeys();
    // The order of the tests keeps an untimed level from searching for the joystick, and lowering
    // firstTime makes the start happen once.
    if (firstTime && timekeeperMode && joystickMoved()) {
        firstTime = false;
        startTimeKeeper();
    }
    // Read each frame besides the event, so an offer does not depend on this level having been
    // subscribed when the flag was set.
    if (engine().prefs().getInt(PrefKeys::kIncentivadoCargado, 0) == 1) offerVideos();
}

void GameManager::watchPlayer() {
    if (!playerController) return;
    if (playerController->LevelCompleted) {
        pauseGame();
        startRoutine(ShowLvlCompleted());
        // Lowered at once, or each later frame would start another routine for the same card.
        playerController->LevelCompleted = false;
    }
    if (playerController->LevelFailed) {
        pauseGame();
        startRoutine(ShowLvlFailed());
        playerController->LevelFailed = false;
    }
}

void GameManager::pauseWhenLeft() {
    // The joystick is up exactly while the level is being played: every pause, end card
    // and ad panel takes it down first.
    if (!pausePanel || !engine().input().lostFocus() || !Joystick->activeSelf()) return;
    openPausePanel();
}

void GameManager::answerPauseKeys() {
    // The panel is optional: a scene without one has no pause keys.
    if (!pausePanel) return;
    const auto& input = engine().input();
    // A back press in frame 100 is weighed in frame 101. An interstitial that closed in frame 98
    // lets it pause; one that closed in 99, 100 or 101 claims the press for itself and nothing
    // opens.
    const std::int64_t now = engine().time().frameCount;
    // The back key also closes an in-house ad over the level: it pauses one frame later,
    // and only if no interstitial closed just before or on it.
    const bool backPauses = backPressedFrame_ == now - 1 && interClosedFrame_ + 1 < backPressedFrame_;
    const bool backNow = input.keyPressed(kBackKey);
    // Stored only after backPauses has been worked out; stored earlier, it would overwrite a press
    // from the frame before.
    if (backNow) backPressedFrame_ = now;
    // While the panel is up only the back key is answered, and P is ignored.
    if (pausePanel->activeSelf()) {
        if (!backNow) return;
        // Forgets this press. Otherwise it would count as a pause in the next frame and reopen the
        // panel that is being closed.
        backPressedFrame_ = kNoFrame;
        pausePanel->setActive(false);
        resumeGame();
        return;
    }
    // P opens the panel in the frame it is pressed, the back key in the frame after.
    if (Joystick->activeSelf() && (backPauses || input.keyPressed(kPauseKey))) openPausePanel();
}

void GameManager::openPausePanel() {
    pauseGame();
    pausePanel->setActive(true);
}

bool GameManager::joystickMoved() {
    // The search is repeated on each call until it succeeds; until then the player counts as not
    // having moved and the clock stays still.
    if (!movement_) {
        movement_ = controls::Joystick::findMovement(engine());
        if (!movement_) return false;
    }
    return movement_->Horizontal() != 0.0f || movement_->Vertical() != 0.0f;
}

void GameManager::startTimeKeeper() { timer->StartTimerWithTimeAndMode(kTimeLevelSeconds, timekeeperMode); }

// End of the level ---------------------------------------------------------------

engine::Routine GameManager::ShowLvlCompleted() {
    // Play was already stopped by watchPlayer() when the flag was seen; the wait only holds back
    // the card.
    co_await engine::waitSeconds(kCompletedDelay);
    timer->StopTimer();
    JoystickCanvas->setActive(false);
    LevelCompletedMenu->setActive(true);
    SoundManager::playOneShot(&SoundManager::acNivelCompletado);
    SoundManager::playContinueOnce(&SoundManager::acDinero);
    MyAnalytic::EventLevelCompleted(levelNumber());
}

engine::Routine GameManager::ShowLvlFailed() {
    co_await engine::waitSeconds(kFailedDelay);
    // pauseGame() hid both when the player died, but an interstitial closing during the wait can
    // run resumeGame(), which shows them again.
    Joystick->setActive(false);
    JoystickCanvas->setActive(false);
    LevelFailedMenu->setActive(true);
    // A death brought up this card, so the text comes from the player's cause and not from the
    // clock.
    showFailCause(false);
    SoundManager::playOneShot(&SoundManager::acLose);
    MyAnalytic::EventLevelFailed(levelNumber());
}

// Ends the level without the delay of ShowLvlFailed(). timeEnds chooses the time-up text and
// whether the losing sound is played here.
void GameManager::gameOver(bool timeEnds) {
    // Nothing is paused: with the joystick hidden the player simply stands still.
    Joystick->setActive(false);
    JoystickCanvas->setActive(false);
    LevelFailedMenu->setActive(true);
    showFailCause(timeEnds);
    if (timeEnds) SoundManager::playContinueOnce(&SoundManager::acLose);
    MyAnalytic::EventLevelFailed(levelNumber());
}

void GameManager::showFailCause(bool timeRanOut) {
    if (!failCauseText) return;
    const bool spanish = usesSpanish(engine().device());
    using Death = PlayerController::Death;
    // Without a player the cause falls back to the ghost text. A time-up is tested first below, so
    // it outranks whatever cause the player reports.
    const Death cause = playerController ? playerController->deathCause() : Death::ByGhost;
    if (timeRanOut)
        failCauseText->text = spanish ? "¡Se acabó el tiempo!" : "Time is up!";
    else if (cause == Death::ByLaser)
        failCauseText->text = spanish ? "¡Cuidado con los láseres!" : "Watch out for lasers!";
    else if (cause == Death::ByObstacle)
        failCauseText->text = spanish ? "¡Cuidado con las trampas!" : "Watch out for traps!";
    else
        failCauseText->text = spanish ? "¡Un fantasma te atrapó!" : "A ghost caught you!";
}

// Pause and resume ---------------------------------------------------------------

void GameManager::pauseGame() {
    // Ghosts, clock, player and controls are stopped one by one. Engine time is not touched, so
    // routines already waiting, such as the end cards and the help timers, go on.
    forEachGhost(&CopController::PauseCop);
    timer->pauseTimer();
    if (playerController) playerController->onPause();
    Joystick->setActive(false);
    JoystickCanvas->setActive(false);
}

void GameManager::resumeGame() {
    forEachGhost(&CopController::ResumeCop);
    if (playerController) playerController->onResume();
    Joystick->setActive(true);
    JoystickCanvas->setActive(true);
    // A timed level's clock waits for the first move: resuming before it (an ad closed on
    // the level's load) must not start it, or it would count up from 00:00.
    if (!(timekeeperMode && firstTime)) timer->continueTimer();
}

void GameManager::forEachGhost(void (CopController::*action)()) {
    // A ghost killed by a laser stays listed; its handle reads empty.
    for (const auto& ghost : fantasmas)
        if (ghost) (ghost.get()->*action)();
}

// Helps ------------------------------------------------------------------------

void GameManager::activeAction(Action_Type action, float time) {
    // Only the effect is applied here; the saved number of helps is not lowered.
    SoundManager::playContinueOnce(&SoundManager::acClick);
    switch (action) {
        case Action_Type::LANTERN:
            setFlag(PrefKeys::kLanternIsActivated, 1);
            // A lantern of 10 seconds followed 4 seconds later by a light of 10 loses both at
            // second 10, when this first routine ends.
            startRoutine(LightsOff(time));
            SoundManager::playContinueOnce(&SoundManager::acLinterna);
            MyAnalytic::EventUseLantern(levelNumber());
            break;
        case Action_Type::LIGHTS_ON:
            setFlag(PrefKeys::kLightsOnIsActivated, 1);
            startRoutine(LightsOff(time));
            MyAnalytic::EventUseLight(levelNumber());
            break;
        case Action_Type::HIDE_GHOST:
            forEachGhost(&CopController::PauseCop);
            startRoutine(resumeGhosts(time));
            MyAnalytic::EventUseGhost(levelNumber());
            break;
        case Action_Type::MORE_TIME:
            // Added to what is left, so 10 seconds given at 5 make 15; the text is redrawn here
            // without waiting for the timer.
            timer->timeRemaining += time;
            timer->DisplayTime(timer->timeRemaining);
            MyAnalytic::EventUseTime(levelNumber());
            break;
        // MONEY and NULL_ have no effect during play, so they end up here with just the click
        // sound.
        default:
            break;
    }
}

engine::Routine GameManager::LightsOff(float time) {
    co_await engine::waitSeconds(time);
    // Whichever light help started this timer, both lights go out.
    engine().prefs().setInt(PrefKeys::kLanternIsActivated, 0);
    engine().prefs().setInt(PrefKeys::kLightsOnIsActivated, 0);
    engine().prefs().flush();
}

engine::Routine GameManager::resumeGhosts(float time) {
    co_await engine::waitSeconds(time);
    // Does not look at the pause: the ghosts move again even under an end screen.
    forEachGhost(&CopController::ResumeCop);
}

// Rewarded videos ----------------------------------------------------------------

void GameManager::showPopUpVideoToAction(Action_Type action) {
    pauseGame();
    AdPanel->setActive(true);
    // DarRecompensa() goes by this field alone, so it must still name the chosen help when the
    // reward arrives.
    actionAdPressed = action;
}

void GameManager::DarRecompensa(engine::Component* /*sender*/, const IncentivadoEventArgs& /*args*/) {
    AdPanel->setActive(false);
    switch (actionAdPressed) {
        case Action_Type::LANTERN:
            grantHelp(PrefKeys::kNumberLantern, &MyAnalytic::EventAdLantern);
            break;
        case Action_Type::LIGHTS_ON:
            grantHelp(PrefKeys::kNumberLightsOn, &MyAnalytic::EventAdLight);
            break;
        case Action_Type::HIDE_GHOST:
            grantHelp(PrefKeys::kNumberHideGhost, &MyAnalytic::EventAdGhost);
            break;
        case Action_Type::MORE_TIME:
            grantHelp(PrefKeys::kNumberMoreTime, &MyAnalytic::EventAdTime);
            break;
        case Action_Type::MONEY:
            MultiplyReward();
            break;
        // Reached with NULL_, which skipLevel() sets before it asks for its video: the reward is
        // the next level.
        default:
            skipToNextLevel();
            break;
    }
}

void GameManager::grantHelp(const char* countKey, void (*report)(int level)) {
    // The help is stored, not used: its effect comes only through activeAction().
    addToSaved(countKey, 1);
    engine().prefs().flush();
    resumeGame();
    report(levelNumber());
}

void GameManager::MultiplyReward() {
    // Say 50 was drawn and multiplyMoney is 2: the first video makes 100 and the second 150, not
    // 300, because both start from the drawn 50. The product is formed in long long so that
    // clamp() sees its true value.
    rewaredIndex = SavedCount::clamp(static_cast<long long>(multiplyMoney) * rewaredMultiplyIndex);
    RewaredText->text = std::to_string(rewaredIndex);
    // From here on this is the factor the next video would give, which is what the text shows.
    multiplyMoney += 1;
    // The multiply control comes with later work; until the scene has it, only the reward changes.
    if (multiplyMoneyText) multiplyMoneyText->text = "x" + std::to_string(multiplyMoney);
    // Once factor 3 has been used the value is 4, so it returns to 2 and the button is closed.
    if (multiplyMoney > kHighestMultiplier) {
        multiplyMoney = 2;
        if (buttonMultiplyMoney) buttonMultiplyMoney->interactable = false;
        if (multiplyMoneyText) multiplyMoneyText->text = "x2";
    }
    MyAnalytic::EventMultiplyMoneyPressed(levelNumber());
}

void GameManager::skipToNextLevel() {
    // reloadScene() sets leaving_, so a second reward arriving before the scene has changed does
    // not skip two levels.
    if (leaving_) return;
    MyAnalytic::EventLevelSkip(levelNumber());
    // Moves the saved level on without coins, unlike payLevel().
    addToSaved(PrefKeys::kLevel, 1);
    engine().prefs().flush();
    reloadScene();
}

// Leaving the level ----------------------------------------------------------------

void GameManager::NextLeve() {
    // A second press before the scene has gone must not pay twice.
    if (leaving_) return;
    payLevel();
    reloadScene();
}

void GameManager::GoHome() {
    if (leaving_) return;
    leaving_ = true;
    // From the completed card, home pays as the next-level control does: nothing won is lost.
    if (LevelCompletedMenu->activeSelf()) payLevel();
    SceneNavigator::instance->goBack();
}

void GameManager::goToRuleta() {
    if (leaving_) return;
    // From the failed screen the wheel is a visit: nothing is paid.
    if (LevelCompletedMenu->activeInHierarchy()) payLevel();
    // Set by hand because this way out does not pass through reloadScene().
    leaving_ = true;
    SceneNavigator::instance->goToScene(kWheelScene);
}

// Each call moves the level on and pays again, so callers test leaving_ first. rewaredIndex
// already holds any multiplied reward.
void GameManager::payLevel() {
    addToSaved(PrefKeys::kLevel, 1);
    addToSaved(PrefKeys::kCoins, rewaredIndex);
    engine().prefs().flush();
}

// A retry saves nothing, so the same number is read again on load; past the hand-built levels that
// means a new random draw.
void GameManager::ReloadLevel() { reloadScene(); }

void GameManager::reloadScene() {
    // Straight to the game scene again, past the navigator, so its history is unchanged.
    leaving_ = true;
    // Next, a skip or a retry: a level has ended, the moment an interstitial may come.
    if (PubliController* ads = PubliController::publiController.get()) ads->levelEnded();
    // created() reads the saved level again after this load, so going on and retrying differ only
    // in what was saved beforehand.
    engine().loadScene(engine().sceneName());
}

// Mediation events -----------------------------------------------------------------

void GameManager::subscribeToAds() {
    PubliController* ads = PubliController::publiController.get();
    // A level without a mediation controller is still playable; it just gets no handlers.
    if (ads == nullptr) {
        engine().log().warning("GameManager: no mediation controller; the level hears no ad events");
        return;
    }
    // Each handler is added with *this as its owner, the same object that unsubscribeFromAds()
    // passes to take them off.
    ads->OnIncentivadoCargado.add(*this, [this](engine::Component* sender, const IncentivadoEventArgs& args) {
        activarBotonRecomensa(sender, args);
    });
    ads->DarRecompensaIncentivado.add(
        *this, [this](engine::Component* sender, const IncentivadoEventArgs& args) { DarRecompensa(sender, args); });
    ads->OnInterstitialOpened.add(
        *this, [this](engine::Component* sender, const InterstitialEventArgs& args) { interAbierto(sender, args); });
    ads->OnInterstitialClosed.add(
        *this, [this](engine::Component* sender, const InterstitialEventArgs& args) { interCerrado(sender, args); });
}

void GameManager::unsubscribeFromAds() { PubliController::unsubscribe(*this); }

void GameManager::activarBotonRecomensa(engine::Component* /*sender*/, const IncentivadoEventArgs& args) {
    engine().log().debug("aaa Coinscontroller-24: activarBotonRecompensa(): " + args.Red);
    offerVideos();
}

void GameManager::interAbierto(engine::Component* /*sender*/, const InterstitialEventArgs& args) {
    // Opening an interstitial changes nothing in the level; the work is done when it closes.
    engine().log().debug("bbb: Inter abierto: " + args.Red);
}

void GameManager::interCerrado(engine::Component* /*sender*/, const InterstitialEventArgs& args) {
    engine().log().debug("bbb: Inter cerrado: " + args.Red);
    // answerPauseKeys() compares this with the last back press, to tell a press that closed the ad
    // from one meant as a pause.
    interClosedFrame_ = engine().time().frameCount;
    // Takes the offers back; the saved flag read in frame(), or the next loaded-video event, gives
    // them again.
    setHelpVideosOffered(false);
    // A level paused behind its panel while the ad showed (the window was left, or P)
    // waits there for the player.
    if (pausePanel && pausePanel->activeSelf()) return;
    resumeGame();
}

// Helpers ------------------------------------------------------------------------

void GameManager::offerVideos() {
    setHelpVideosOffered(true);
    // The skip control comes with later work; a scene without it offers the helps only.
    if (skipButton) skipButton->setEnabled(true);
}

void GameManager::setHelpVideosOffered(bool offered) {
    for (ButtonAction* button : helpButtons()) button->incentivadoEnabled = offered;
}

// Hidden buttons are included, so one that is shown later already has the right state. A button
// without a ButtonAction throws instead of being left out, and the list is built anew on each
// call, so no pointer is kept.
std::vector<ButtonAction*> GameManager::helpButtons() const {
    std::vector<ButtonAction*> buttons;
    for (const auto& object : {btnHelpTime, btnHelpGhosts, btnHelpLantern, btnHelpLight}) {
        ButtonAction* action = object->getComponent<ButtonAction>();
        if (action == nullptr) throw std::runtime_error("help button \"" + object->path() + "\" has no ButtonAction");
        buttons.push_back(action);
    }
    return buttons;
}

// Writes and flushes in one go, for a flag that changes alone.
void GameManager::setFlag(const char* key, int value) {
    engine().prefs().setInt(key, value);
    engine().prefs().flush();
}

// Does not flush, unlike setFlag(): callers do that once, after their last change.
void GameManager::addToSaved(const char* key, long long amount) { SavedCount::add(engine().prefs(), key, amount); }
// Ad paths -------------------------------------------------------------------

namespace {

// Only asks for the video; a reward comes back as an event, handled by DarRecompensa().
void askForRewardedVideo(engine::Engine& engine) {
    if (PubliController* ads = PubliController::publiController.get())
        ads->mostrarIncentivado(0);
    else
        engine.log().warning("GameManager: no mediation controller to ask for a rewarded video");
}

}  // namespace

// The level is skipped only when the reward arrives.
void GameManager::skipLevel() {
    pauseGame();
    // Set before the video is asked for: a value left from an earlier request would turn this
    // reward into a help or money instead of the skip.
    actionAdPressed = Action_Type::NULL_;
    askForRewardedVideo(engine());
    MyAnalytic::EventLevelSkip(levelNumber());
}

// Leaves actionAdPressed as showPopUpVideoToAction() set it, so the reward is the help chosen
// there.
void GameManager::showIncentivatedAd() { askForRewardedVideo(engine()); }

void GameManager::MultiplyMoney() {
    // Sends the coming reward to MultiplyReward(), which changes only the amount shown; the coins
    // are saved by payLevel() on leaving.
    actionAdPressed = Action_Type::MONEY;
    askForRewardedVideo(engine());
    MyAnalytic::EventMultiplyMoneyPressed(levelNumber());
}
