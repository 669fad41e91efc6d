#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/math/EasingCurve.h"
#include "platform/engine/render/Sprite.h"
#include "progress/Prize.h"
#include "progress/STICKER_TYPE.h"
#include "progress/Sticker.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The fortune wheel: draws a prize by weight, turns onto its sector with an eased motion
// while the frame lights blink, grants the prize and shows the prize panel two seconds
// later. The Space key spins it too, faster.
class SpinWheel : public engine::Behaviour {
public:
    std::vector<Prize> prizes;
    std::vector<engine::EasingCurve> animationCurves;
    engine::Ref<engine::GameObject> PrizePanel;
    engine::Ref<engine::Image> PrizeImg;
    engine::Ref<engine::Text> prizeText;
    engine::Ref<engine::GameObject> newText;
    engine::Ref<engine::Image> wheelFrame;
    engine::Sprite spriteWheel1;
    engine::Sprite spriteWheel2;
    bool spinning = false;
    float anglePerItem = 0.0f;
    int randomTime = 0;
    int itemNumber = 0;
    float sum = 0.0f;
    std::vector<Prize> convertedPrizes;

    // Runs once the drawn prize is granted, before the panel shows.
    std::function<void()> onPrizeGranted;

    void StartWheel();
    // The random part of a spin: the number of turns and the prize's sector (`randomTime`,
    // `itemNumber`), without turning the wheel or granting anything.
    void drawPrize();
    // The sticker a sticker prize of that rarity yields: a random collection, then a random
    // sticker of the rarity in it. `collection` receives the collection's position.
    const Sticker& drawSticker(STICKER_TYPE type, int& collection);

    // The rarity a sticker prize yields; empty for every other prize.
    static std::optional<STICKER_TYPE> stickerRarity(TypePrize type);

    // The sector of a draw r among running totals: the first whose total reaches r.
    static int sectorFor(const std::vector<Prize>& runningTotals, float r);

    static void describe(engine::TypeBuilder<SpinWheel>& t);

protected:
    void created() override;
    void frame() override;

private:
    engine::Routine Spin(float duration, float target);
    engine::Routine Reveal();
    engine::Routine BlinkFrame(float delay);
    void grantPrize(const Prize& prize);
    void grantSticker(STICKER_TYPE type);
    void showCaption(const char* english, const char* spanish);
};
