/*
 * Runs a spin as a chain of routines. created turns the weights into running totals; StartWheel or
 * the Space key in frame calls drawPrize, so the result is fixed before the wheel moves, and Spin
 * eases the rotation onto that sector. Spin then starts Reveal, which grants the prize, waits and
 * opens the panel. The spinning flag ties them together: Spin sets it, Reveal clears it, new spins
 * are refused meanwhile and BlinkFrame ends once it is clear. itemNumber is found in
 * convertedPrizes but used on prizes, so both must keep the same order.
 */
#include "progress/SpinWheel.h"

#include <string>

#include "consent/MyAnalytic.h"
#include "frontend/DeviceLanguage.h"
#include "frontend/SoundManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/FieldCodec.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "progress/PrefKeys.h"
#include "progress/StickersData.h"

namespace {
// Seconds between the grant and the panel; spinning stays set during them, so no new spin can
// start.
constexpr double kRevealDelay = 2.0;
constexpr float kFirstBlink = 0.5f;
constexpr float kBlinkMin = 0.1f;
constexpr float kBlinkMax = 0.3f;
constexpr const char* kSpinKey = "Space";

// What each prize that counts something grants and how the panel shows it.
struct CountPrize {
    TypePrize type;
    const char* key;
    const char* picture;
    const char* english;
    const char* spanish;
    // Null when the prize reports no event; grantPrize tests for that before calling.
    void (*event)();
};
// grantPrize takes the first row whose type matches, so a type should appear once, and in only one
// of the two tables.
constexpr CountPrize kCountPrizes[] = {
    {TypePrize::WHEEL_TICKET, PrefKeys::kFreeWheelTickets, "helps/premio_volveratirar", "Wheel Ticket!",
     "¡Boleto gratis!", nullptr},
    {TypePrize::GAME_HELP_LANTERN, PrefKeys::kNumberLantern, "helps/game_help_lantern", "A flashlight!",
     "¡Una linterna!", &MyAnalytic::EventWonLantern},
    {TypePrize::GAME_HELP_LIGHT, PrefKeys::kNumberLightsOn, "helps/game_help_light", "Lights on!", "¡Luces encendidas!",
     &MyAnalytic::EventWonLight},
    {TypePrize::GAME_HELP_TIME, PrefKeys::kNumberMoreTime, "helps/game_help_time", "Time is money!",
     "¡El tiempo es oro!", &MyAnalytic::EventWonTime},
    {TypePrize::GAME_HELP_GHOST, PrefKeys::kNumberHideGhost, "helps/game_help_ghost", "Ghost help!", "¡Ayuda fantasma!",
     &MyAnalytic::EventWonGhost},
};

// Holds no key or picture, unlike CountPrize: both depend on which sticker is drawn, and
// grantSticker works them out.
struct StickerPrize {
    TypePrize type;
    STICKER_TYPE rarity;
    const char* english;
    const char* spanish;
};
constexpr StickerPrize kStickerPrizes[] = {
    {TypePrize::STICKER_A, STICKER_TYPE::NORMAL, "Sticker letter!", "¡Carta coleccionable!"},
    {TypePrize::STICKER_B, STICKER_TYPE::PREMIUM, "A collectible gift!", "¡Regalo coleccionable!"},
    {TypePrize::STICKER_C, STICKER_TYPE::VIP, "Collectible chest!", "¡Cofre coleccionable!"},
};
}  // namespace

void SpinWheel::describe(engine::TypeBuilder<SpinWheel>& t) {
    t.field("prizes", &SpinWheel::prizes)
        .field("animationCurves", &SpinWheel::animationCurves)
        .field("PrizePanel", &SpinWheel::PrizePanel)
        .field("PrizeImg", &SpinWheel::PrizeImg)
        .field("prizeText", &SpinWheel::prizeText)
        .field("newText", &SpinWheel::newText)
        .field("wheelFrame", &SpinWheel::wheelFrame)
        .field("spriteWheel1", &SpinWheel::spriteWheel1)
        .field("spriteWheel2", &SpinWheel::spriteWheel2)
        .field("spinning", &SpinWheel::spinning)
        .field("anglePerItem", &SpinWheel::anglePerItem)
        .field("randomTime", &SpinWheel::randomTime)
        .field("itemNumber", &SpinWheel::itemNumber)
        .field("sum", &SpinWheel::sum)
        .field("convertedPrizes", &SpinWheel::convertedPrizes)
        .entry("StartWheel", &SpinWheel::StartWheel);
}

void SpinWheel::created() {
    // Whole degrees, as an integer division: seven sectors are 51 degrees each.
    const int wholeDegrees = prizes.empty() ? 0 : 360 / static_cast<int>(prizes.size());
    anglePerItem = static_cast<float>(wholeDegrees);
    sum = 0.0f;
    // The list is a registered field and may arrive filled, so it is emptied before the totals are
    // built.
    convertedPrizes.clear();
    for (const Prize& prize : prizes) {
        // Weights of 20, 30 and 50 become totals of 0.2, 0.5 and 1.0. They need not add up to 100,
        // because drawPrize draws between 0 and sum.
        sum += prize.probability / 100.0f;
        Prize running = prize;
        running.probability = sum;
        convertedPrizes.push_back(running);
    }
    spinning = false;
}

int SpinWheel::sectorFor(const std::vector<Prize>& runningTotals, float r) {
    // With totals 0.2, 0.5 and 1.0, a draw of 0.35 gives sector 1. A zero-weight sector after the
    // first repeats the total before it, so the earlier sector wins.
    for (std::size_t i = 0; i < runningTotals.size(); ++i)
        if (runningTotals[i].probability >= r) return static_cast<int>(i);
    // Only rounding in the running total can leave r above the last one.
    return runningTotals.empty() ? 0 : static_cast<int>(runningTotals.size()) - 1;
}

void SpinWheel::drawPrize() {
    randomTime = engine().random().randomInt(3, 5);
    const float r = engine().random().randomFloat(0.0f, sum);
    itemNumber = sectorFor(convertedPrizes, r);
    engine().log().debug("ItemNumber: " + std::to_string(itemNumber));
}

void SpinWheel::StartWheel() {
    if (spinning) return;
    SoundManager::playContinueLoop(&SoundManager::acRuletaLoop);
    newText->setActive(false);
    drawPrize();
    // The target is the sector's angle plus whole turns, which leave the resting angle unchanged.
    // With seven sectors, sector 3 and randomTime 4, it is 153 + 1440 = 1593 degrees in 8 seconds.
    startRoutine(Spin(2.0f * static_cast<float>(randomTime),
                      anglePerItem * static_cast<float>(itemNumber) + 360.0f * static_cast<float>(randomTime)));
}

void SpinWheel::frame() {
    if (spinning || !engine().input().keyPressed(kSpinKey)) return;
    drawPrize();
    // Half the time and twice the turns of StartWheel: sector 3 of seven with randomTime 4 gives
    // 153 + 2880 = 3033 degrees in 4 seconds.
    startRoutine(Spin(static_cast<float>(randomTime),
                      anglePerItem * static_cast<float>(itemNumber) + 720.0f * static_cast<float>(randomTime)));
}

engine::Routine SpinWheel::Spin(float duration, float target) {
    spinning = true;
    startRoutine(BlinkFrame(kFirstBlink));
    float elapsed = 0.0f;
    const float z0 = transform().localRotation().eulerAngles().z;
    // The target is an absolute angle, so the present one is taken off; otherwise the rest of the
    // last spin would shift the landing sector. From 51 degrees, a target of 1593 means a travel
    // of 1542.
    const float travel = target - z0;
    const int curve = engine().random().randomInt(0, static_cast<int>(animationCurves.size()));
    engine().log().debug("Animation Curve No. : " + std::to_string(curve));
    // This reference is used across frames, so animationCurves must not be resized during a spin.
    const engine::EasingCurve& easing = animationCurves.at(static_cast<std::size_t>(curve));
    while (elapsed < duration) {
        transform().setLocalRotation(
            engine::Quat::fromEuler({0.0f, 0.0f, z0 + travel * easing.evaluate(elapsed / duration)}));
        elapsed += engine().time().deltaTime;
        co_await engine::nextFrame();
    }
    // The loop ends without drawing the final moment, and a curve may not finish at exactly 1, so
    // the exact landing angle is set here.
    transform().setLocalRotation(engine::Quat::fromEuler({0.0f, 0.0f, z0 + travel}));
    startRoutine(Reveal());
    engine().log().debug(std::string("Prize: ") +
                         engine::FieldCodec<TypePrize>::print(prizes.at(static_cast<std::size_t>(itemNumber)).type));
}

engine::Routine SpinWheel::Reveal() {
    // The award is written before the wait, so it doesn't depend on the panel ever opening.
    grantPrize(prizes.at(static_cast<std::size_t>(itemNumber)));
    if (onPrizeGranted) onPrizeGranted();
    co_await engine::waitSeconds(kRevealDelay);
    SoundManager::stopContinue(&SoundManager::acRuletaLoop);
    SoundManager::playContinueOnce(&SoundManager::acGanarItemRuleta);
    PrizePanel->setActive(true);
    // Cleared last, which lets the next spin start and tells BlinkFrame to finish.
    spinning = false;
}

engine::Routine SpinWheel::BlinkFrame(float delay) {
    co_await engine::waitSeconds(delay);
    while (true) {
        // The swap comes before the check, so the lights change once more after spinning is
        // cleared. A frame showing neither sprite goes to spriteWheel2 first.
        wheelFrame->sprite = wheelFrame->sprite == spriteWheel2 ? spriteWheel1 : spriteWheel2;
        if (!spinning) co_return;
        co_await engine::waitSeconds(engine().random().randomFloat(kBlinkMin, kBlinkMax));
    }
}

std::optional<STICKER_TYPE> SpinWheel::stickerRarity(TypePrize type) {
    // Uses the same table as grantPrize, so the rarity reported here is the one granted.
    for (const auto& sticker : kStickerPrizes)
        if (sticker.type == type) return sticker.rarity;
    return std::nullopt;
}

void SpinWheel::grantPrize(const Prize& prize) {
    for (const auto& sticker : kStickerPrizes)
        if (sticker.type == prize.type) {
            grantSticker(sticker.rarity);
            showCaption(sticker.english, sticker.spanish);
            return;
        }
    for (const auto& counted : kCountPrizes)
        if (counted.type == prize.type) {
            if (counted.event != nullptr) counted.event();
            auto& prefs = engine().prefs();
            prefs.setInt(counted.key, prefs.getInt(counted.key, 0) + 1);
            // Flushed at once, so the new count doesn't wait for a later save.
            prefs.flush();
            PrizeImg->sprite = engine::Sprite{counted.picture};
            showCaption(counted.english, counted.spanish);
            return;
        }
    // MONEY, or a type outside the list: nothing is granted and the panel keeps what it showed.
}

void SpinWheel::grantSticker(STICKER_TYPE type) {
    auto& prefs = engine().prefs();
    prefs.setInt(PrefKeys::kNewSticker, 1);
    prefs.flush();
    int c = 0;
    const Sticker& won = drawSticker(type, c);
    const int index = won.index;
    // won refers to the sticker inside the store, so its count must be read before addSticker
    // raises it: 0 here means this is the player's first copy.
    if (won.amount == 0) newText->setActive(true);
    StickersData& store = *StickersData::instance;
    store.addSticker(store.collections.at(static_cast<std::size_t>(c)).type, index);
    const std::string path = StickersData::spritePath(c, index, type, true);
    PrizeImg->sprite = engine::Sprite{path};
    engine().log().debug("PRIZE: " + path);
}

const Sticker& SpinWheel::drawSticker(STICKER_TYPE type, int& collection) {
    StickersData& store = *StickersData::instance;
    // The collection is drawn before the sticker, so odds depend on how many stickers of the
    // rarity it holds: with two collections holding one and four, the single sticker has a chance
    // of 1/2 and the others 1/8 each.
    collection = engine().random().randomInt(0, static_cast<int>(store.collections.size()));
    const Collection& col = store.collections.at(static_cast<std::size_t>(collection));
    return store.getRandStickerForColAndType(col.type, type);
}

void SpinWheel::showCaption(const char* english, const char* spanish) {
    prizeText->text = usesSpanish(engine().device()) ? spanish : english;
}
