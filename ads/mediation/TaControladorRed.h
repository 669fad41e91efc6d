#pragma once

class PubliController;

// What the mediation controller asks of an ad network adapter. The adapter reports back
// on the controller (InterstitialOpened, InterstitialCerrado, IncentivadoCargado,
// RecompensaIncentivado, or the next step of a waterfall) with its own network key.
// `indice` is always a placement number of the kind concerned.
class TaControladorRed {
public:
    virtual ~TaControladorRed() = default;

    // Called once, after the mediation configuration has been applied; the adapter keeps
    // the controller and starts its network.
    virtual void inicializar(PubliController& iac) = 0;
    virtual void mostrarBanner(int indice) = 0;
    virtual void ocultarBanner() = 0;
    virtual void mostrarInterstitial(int indice) = 0;
    virtual void cargarIncentivado() = 0;
    // Never asked by the controller; screens of a network may use it.
    virtual bool isIncentivadoListo(int indice) = 0;
    virtual void mostrarIncentivado(int indice) = 0;
};
