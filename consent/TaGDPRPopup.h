#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

class PubliController;
class TaControladorRedParent;

// Asks users in the European Union whether they accept personalised ads, keeps the answer
// in "GDPR_Aceptado" (1 accepted, 2 rejected, absent undecided) and lists every ad network
// of the app with a link to its privacy page. The panel is the object's child 0; link row k
// of `contenedorLinks` belongs to entry k of the mediation controller's adapter list, with
// its label in its child 0 and a button on the row itself.
class TaGDPRPopup : public engine::Behaviour {
public:
    // The popup that started last.
    static inline engine::Ref<TaGDPRPopup> esta;
    // The countries that get the popup, each followed by a comma; a country is in the list
    // when its code occurs in the text.
    static inline std::string paisesUE =
        "DE,AT,BE,BG,CY,HR,DK,SK,SI,ES,EE,FI,FR,EL,HU,IO,IT,LV,LT,LU,MT,NL,PL,PT,UK,CZ,RO,SE,GR,IE,GB,";

    engine::Ref<engine::GameObject> contenedorLinks;
    engine::Ref<engine::GameObject> texto_general;
    engine::Ref<engine::GameObject> pregunta;
    engine::Ref<engine::GameObject> aceptar;
    engine::Ref<engine::GameObject> rechazar;
    // A line that tells a user who reopens the popup what is chosen now; hidden while undecided.
    engine::Ref<engine::GameObject> currentChoice;

    // Once the controller has initialised its adapters: builds the link rows, then shows
    // the popup to an undecided user in the country list.
    static void inicializarPopup(PubliController& controller);
    static bool isEurope();

    void mostrarPopupGDPR();
    bool isShowing() const;
    void clickAceptar();
    void clickRechazar();
    // The network's privacy page in the in-house network's page frame.
    void clickPoliticas(TaControladorRedParent& cr);
    // Where a policy link is fetched: always over HTTPS, a bare path from the pages host.
    std::string direccionPoliticas(const std::string& link) const;

    // Back to a fresh process (a new run, tests).
    static void resetClassState();

    static void describe(engine::TypeBuilder<TaGDPRPopup>& t);

protected:
    void started() override;

private:
    void construirEnlaces(PubliController& controller);
    void ponerTextosEspanol();
    bool enEspanol() const;
    void showCurrentChoice();
    void decidir(int valor);
    engine::GameObject& panel() const;
};
