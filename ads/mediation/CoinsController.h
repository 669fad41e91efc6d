#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

class IncentivadoEventArgs;
class InterstitialEventArgs;

// The ad library's sample reward screen: a coin counter (its own object's label) and a
// reward button shown once a rewarded ad is ready, which adds a coin when it is earned.
class CoinsController : public engine::Behaviour {
public:
    static constexpr const char* kRewardLabel = "Mostrar Incentivado Admob (+1 Coin)";

    int coins = 0;
    engine::Ref<engine::GameObject> botonRecompensa;

    void activarBotonRecomensa(engine::Component* sender, const IncentivadoEventArgs& args);
    void sumarMonedasPorRecompensa(engine::Component* sender, const IncentivadoEventArgs& args);
    void interAbierto(engine::Component* sender, const InterstitialEventArgs& args);
    void interCerrado(engine::Component* sender, const InterstitialEventArgs& args);
    void sumarMoneda();

    static void describe(engine::TypeBuilder<CoinsController>& t);

protected:
    void started() override;
    void destroyed() override;

private:
    void showCount();
    void setButtonLabel(const std::string& text, bool append);
};
