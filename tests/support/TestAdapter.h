#pragma once

#include <string>
#include <vector>

#include "ads/mediation/PubliController.h"
#include "ads/mediation/TaControladorRedParent.h"

// A network adapter for tests: it records what the controller asks of it, and serves or
// hands every request on to the next network as the test says.
class TestAdapter : public TaControladorRedParent {
public:
    std::vector<std::string> calls;
    bool serves = false;
    bool failsToStart = false;
    PubliController* iac = nullptr;
    // Counted after the hand-over, as real adapters go on working (reloading) after theirs.
    int requestsDone = 0;

    void setKey(std::string key) { red = std::move(key); }

    void inicializar(PubliController& controller) override {
        if (failsToStart) throw std::runtime_error("no network");
        iac = &controller;
        calls.emplace_back("inicializar");
    }
    bool isIncentivadoListo(int) override { return serves; }
    void mostrarBanner(int i) override {
        calls.push_back("mostrarBanner " + std::to_string(i));
        if (!serves) iac->cargarSiguienteBanner(i);
        ++requestsDone;
    }
    void mostrarIncentivado(int i) override {
        calls.push_back("mostrarIncentivado " + std::to_string(i));
        if (!serves) iac->cargarSiguienteIncentivado(i);
        ++requestsDone;
    }
    void mostrarInterstitial(int i) override {
        calls.push_back("mostrarInterstitial " + std::to_string(i));
        if (!serves) iac->cargarSiguienteInter(i);
        ++requestsDone;
    }
    void ocultarBanner() override { calls.emplace_back("ocultarBanner"); }
    void cargarIncentivado() override {
        calls.emplace_back("cargarIncentivado");
        if (serves) iac->IncentivadoCargado(red);
    }
};
