#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/render/Sprite.h"

namespace engine {
class Button;
class Component;
class Image;
class Text;
}  // namespace engine
class IncentivadoEventArgs;
class InterstitialEventArgs;
class SpinWheel;

// The wheel screen: a spin for a ticket, for 100 coins or for a rewarded video, the
// buttons' labels and art, and the way back. Coins paid for a spin that never granted its
// prize come back when the screen is left.
class FortuneWheelSceneManager : public engine::Behaviour {
public:
    // Coins one paid spin costs.
    static constexpr int kSpinPrice = 100;

    engine::Ref<engine::Button> FreeButton;
    engine::Ref<engine::Image> MoneyButton;
    engine::Sprite MoneyButtonEn;
    engine::Sprite MoneyButtonEs;
    engine::Sprite AdButtonEn;
    engine::Sprite AdButtonEs;
    engine::Sprite FreeButtonEn;
    engine::Sprite FreeButtonEs;
    engine::Ref<SpinWheel> spinWheel;
    engine::Ref<engine::Text> moneySpin;
    bool activarBotonRecompensa = false;
    bool spiningByMoney = false;

    void StartSpinWheelByTicket();
    void StartSpinWheelByMoney();
    void Back();
    void goToCollections();

    // Handlers of the mediation controller's events.
    void SpinWheelPorRecompensa(engine::Component* sender, const IncentivadoEventArgs& args);
    void activarBotonRecomensa(engine::Component* sender, const IncentivadoEventArgs& args);
    void interAbierto(engine::Component* sender, const InterstitialEventArgs& args);
    void interCerrado(engine::Component* sender, const InterstitialEventArgs& args);

    static void describe(engine::TypeBuilder<FortuneWheelSceneManager>& t);

protected:
    void created() override;
    void frame() override;
    void destroyed() override;

private:
    void requestVideoSpin();
    void subscribeToAds();
    void unsubscribeFromAds();
    void showTicketButton(bool spanish);
    void showMoneyButton(bool spanish);
};
