#pragma once

#include <string>

#include "ads/mediation/TaControladorRed.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// The base of every network adapter: one scene component per network, listed in the
// controller's adapter list. The concrete adapter sets its identity when its object is
// created; until then each field reads "unknown".
class TaControladorRedParent : public engine::Behaviour, public TaControladorRed {
public:
    // The network key under which waterfalls list the network and events report it.
    std::string red = "unknown";
    // Listed in the consent popup.
    std::string nombrePublico = "unknown";
    // The network's privacy-policy page, opened from the consent popup.
    std::string linkPoliticas = "unknown";

    const std::string& getRed() const { return red; }

    // The one way an adapter reaches the mediation controller: its single instance, or null
    // when there is none (a warning is logged the first time, then the report is skipped).
    PubliController* controller() const;

    void inicializar(PubliController& iac) override = 0;
    bool isIncentivadoListo(int indice) override = 0;
    void mostrarBanner(int indice) override = 0;
    void mostrarIncentivado(int indice) override = 0;
    void mostrarInterstitial(int indice) override = 0;
    void ocultarBanner() override = 0;
    void cargarIncentivado() override = 0;

    // Adapters that describe nothing of their own get the identity fields through this;
    // those that do call it first.
    template <class T>
    requires std::is_base_of_v<TaControladorRedParent, T>
    static void describe(engine::TypeBuilder<T>& t) {
        t.field("red", &TaControladorRedParent::red)
            .field("nombrePublico", &TaControladorRedParent::nombrePublico)
            .field("linkPoliticas", &TaControladorRedParent::linkPoliticas);
    }

private:
    mutable bool warnedNoController_ = false;
};
