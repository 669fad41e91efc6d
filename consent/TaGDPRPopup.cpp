/*
 * Runs the consent question from set-up to saved answer. The mediation controller calls
 * inicializarPopup, which finds the popup through `esta`, fills the policy links and, with no
 * answer stored, shows the panel if the country is listed. Both answer buttons end in decidir,
 * which saves the choice, hides the panel and lets the banner load. The country comes from
 * TaAnaliticaController's static field, so that identity must be gathered first; the wording
 * follows the device's language, independently of the country.
 */
#include "consent/TaGDPRPopup.h"

#include <algorithm>

#include "ads/mediation/PubliController.h"
#include "ads/mediation/TaControladorRedParent.h"
#include "ads/networks/ServerPage.h"
#include "ads/networks/TaNuestraController.h"
#include "consent/TaAnaliticaController.h"
#include "platform/engine/core/AsciiCase.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/web/Address.h"
#include "progress/PrefKeys.h"

namespace {

// These numbers are what the preference file holds, so changing them would alter the meaning of
// saved answers. Neither may be 0, which the reads below use for no answer yet.
constexpr int kAceptado = 1;
constexpr int kRechazado = 2;

constexpr const char* kTextoGeneralEs =
    "Nos tomamos muy en serio tu derecho a la privacidad y queremos informarte de la manera en que utilizamos tus "
    "datos. Puedes modificar tus preferencias desde el menú de ajustes en el momento que quieras. \n"
    " Recopilamos tus datos para mejorar la experiencia de uso dentro de la aplicación.Los datos que se comparten "
    "con terceros(como los controladores de anuncios y anunciantes) se utilizan para asegurarnos que recibes un "
    "contenido de calidad y relevante para ti. A continuación puedes ver como nuestros socios utilizan tu "
    "información.";
constexpr const char* kPreguntaEs = "¿Continuar viendo anuncios relevantes para ti?";

// True once one popup has been kept across scenes, so that popups of later scenes are not kept as
// well.
bool conservado = false;

void ponerTexto(engine::Text* label, const char* texto) {
    if (label != nullptr) label->text = texto;
}

// An unset reference or an object without a label gives null, which ponerTexto ignores, so a scene
// may leave any of these parts out.
engine::Text* textoDe(const engine::Ref<engine::GameObject>& o) {
    return o ? o->getComponent<engine::Text>() : nullptr;
}

engine::Text* textoEnHijos(const engine::Ref<engine::GameObject>& o) {
    return o ? o->getComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

void TaGDPRPopup::describe(engine::TypeBuilder<TaGDPRPopup>& t) {
    t.field("contenedorLinks", &TaGDPRPopup::contenedorLinks)
        .field("texto_general", &TaGDPRPopup::texto_general)
        .field("pregunta", &TaGDPRPopup::pregunta)
        .field("aceptar", &TaGDPRPopup::aceptar)
        .field("rechazar", &TaGDPRPopup::rechazar)
        .field("currentChoice", &TaGDPRPopup::currentChoice)
        .entry("mostrarPopupGDPR", &TaGDPRPopup::mostrarPopupGDPR)
        .entry("clickAceptar", &TaGDPRPopup::clickAceptar)
        .entry("clickRechazar", &TaGDPRPopup::clickRechazar);
}

void TaGDPRPopup::resetClassState() {
    esta = nullptr;
    // Cleared together with `esta`; otherwise the first popup of the new run would not be kept
    // across scenes.
    conservado = false;
}

void TaGDPRPopup::started() {
    // The answer of the mediation server may come before the menu is up: the first popup
    // lives as long as the controller that sets it up.
    if (!conservado) {
        engine().keepAcrossScenes(gameObject());
        conservado = true;
    }
    esta = this;
}

// The panel is a child and not the popup's own object, so hiding it leaves this component active
// and able to show it again.
engine::GameObject& TaGDPRPopup::panel() const { return *gameObject().children().at(0); }

bool TaGDPRPopup::isEurope() {
    // A plain substring search: "es" is raised to "ES" and found, while the placeholder "00" is
    // not. The commas keep a code from matching across two neighbours, as "EA" would in "DEAT". An
    // empty code is found at position 0 and so counts as listed.
    return paisesUE.find(engine::AsciiCase::upper(TaAnaliticaController::pais)) != std::string::npos;
}

void TaGDPRPopup::inicializarPopup(PubliController& controller) {
    engine::Log& log = controller.engine().log();
    log.debug("aaa: TaGDPRPopup:23: inicializarPopup()");
    TaGDPRPopup* popup = esta.get();
    // With no popup started yet, nothing is set up and this call is not repeated from here.
    if (popup == nullptr) return;
    log.debug("YOQUESE: if");
    // Links are built before the stored answer is looked at, so a user who has already decided
    // still finds them on reopening the popup.
    popup->construirEnlaces(controller);

    const int aceptado = popup->engine().prefs().getInt(PrefKeys::kGdprAceptado, 0);
    log.debug("YOQUESE: Aceptado " + std::to_string(aceptado));
    if (aceptado != 0) return;

    const std::string pais = engine::AsciiCase::upper(TaAnaliticaController::pais);
    log.debug("YOQUESE: POPUP");
    log.debug("aaa: TaGDPRPopup:39: inicializarPopup() país->" + pais);
    log.debug("YOQUESE PAIS: " + pais);
    if (isEurope()) {
        log.debug("YOQUESE: EU");
        popup->mostrarPopupGDPR();
    }
    // Not tied to the country test: a Spanish device outside the list gets the Spanish texts too,
    // ready for when the popup is opened another way.
    if (popup->enEspanol()) {
        log.debug("YOQUESE: ESPANA");
        popup->ponerTextosEspanol();
    }
}

// Adapter and row are paired by the index k alone. A skipped entry therefore uses up its row: if
// entry 1 has no adapter, row 1 is left as it was and entry 2 still gets row 2.
void TaGDPRPopup::construirEnlaces(PubliController& controller) {
    engine::Log& log = engine().log();
    const auto& filas = contenedorLinks->children();
    for (std::size_t k = 0; k < controller.controladoresRedes.size(); ++k) {
        log.debug("YOQUESE: " + std::to_string(k));
        engine::GameObject* objeto = controller.controladoresRedes[k].get();
        TaControladorRedParent* cr = objeto != nullptr ? objeto->getComponent<TaControladorRedParent>() : nullptr;
        if (cr == nullptr) {
            log.warning("aaa: TaGDPRPopup: the entry " + std::to_string(k) +
                        " of the adapter list carries no network adapter: no policy link for it");
            continue;
        }
        log.debug("Nombrepublico: " + cr->nombrePublico + " + Ads Policy");
        // With 5 rows, entry 5 is the first without one. The loop goes on, so each network left
        // out is named in the log.
        if (k >= filas.size()) {
            log.warning("aaa: TaGDPRPopup: no link row for " + cr->nombrePublico + " (entry " + std::to_string(k) +
                        "): the popup has " + std::to_string(filas.size()) + " rows");
            continue;
        }
        engine::GameObject& fila = *filas[k];
        fila.setActive(true);
        // The label is optional: without it the row still gets its button link below.
        if (!fila.children().empty())
            if (auto* etiqueta = fila.children()[0]->getComponent<engine::Text>())
                etiqueta->text =
                    enEspanol() ? "Política de anuncios de " + cr->nombrePublico : cr->nombrePublico + " Ads Policy";
        if (auto* boton = fila.getComponent<engine::Button>()) {
            // A second set-up replaces the row's link instead of opening the page twice.
            boton->removeAllListeners();
            // The click comes long after this loop, when the adapter or the popup may be gone, so
            // the listener holds references and tests both before use.
            const engine::Ref<TaControladorRedParent> red = cr;
            const engine::Ref<TaGDPRPopup> self = this;
            boton->addListener([self, red] {
                if (self && red) self->clickPoliticas(*red);
            });
        }
    }
}

void TaGDPRPopup::ponerTextosEspanol() {
    ponerTexto(textoDe(texto_general), kTextoGeneralEs);
    ponerTexto(textoDe(pregunta), kPreguntaEs);
    ponerTexto(textoEnHijos(aceptar), "Aceptar");
    ponerTexto(textoEnHijos(rechazar), "Rechazar");
}

// Only the Spanish row of the code table gives "ES"; Catalan and Basque have their own codes and
// so get the English wording.
bool TaGDPRPopup::enEspanol() const {
    return engine::AsciiCase::upper(TaAnaliticaController::Get2LetterISOCodeFromSystemLanguage(engine())) == "ES";
}

void TaGDPRPopup::mostrarPopupGDPR() {
    // Brought up to date before the panel appears, since the answer may have changed since it was
    // last shown. The banners hidden here come back through decidir.
    showCurrentChoice();
    panel().setActive(true);
    if (PubliController* ads = PubliController::publiController.get()) ads->OcultarBanners();
}

bool TaGDPRPopup::isShowing() const { return panel().activeSelf(); }

void TaGDPRPopup::showCurrentChoice() {
    if (!currentChoice) return;
    const int valor = engine().prefs().getInt(PrefKeys::kGdprAceptado, 0);
    // With no answer the value is 0: the line is hidden and its text left alone.
    currentChoice->setActive(valor == kAceptado || valor == kRechazado);
    engine::Text* etiqueta = currentChoice->getComponentInChildren<engine::Text>(true);
    if (etiqueta == nullptr) return;
    const bool es = enEspanol();
    if (valor == kAceptado) etiqueta->text = es ? "Tu elección actual: Aceptar" : "Your choice now: Accept";
    if (valor == kRechazado) etiqueta->text = es ? "Tu elección actual: Rechazar" : "Your choice now: Reject";
}

void TaGDPRPopup::clickAceptar() { decidir(kAceptado); }

void TaGDPRPopup::clickRechazar() { decidir(kRechazado); }

void TaGDPRPopup::decidir(int valor) {
    auto& prefs = engine().prefs();
    prefs.setInt(PrefKeys::kGdprAceptado, valor);
    // Written out at once, so the answer does not depend on a later flush that might not come if
    // the app is killed.
    prefs.flush();
    panel().setActive(false);
    // The banner held back while the popup asked.
    PubliController* ads = PubliController::publiController.get();
    if (ads != nullptr && ads->checkBanner()) ads->cargarBanner(0);
}

std::string TaGDPRPopup::direccionPoliticas(const std::string& link) const {
    if (web::Address::hasScheme(link, "https")) return link;
    // Cutting the first four characters leaves everything from the colon on, so only the scheme
    // changes.
    if (web::Address::hasScheme(link, "http")) return "https" + link.substr(4);
    // A bare path names a page of the pages host.
    std::string host = serverPage(engine().settings(), "");
    // Host and path are joined by exactly one slash: the host gains one if it lacks it, and
    // leading slashes of the link are dropped, so "//privacy" is appended as "privacy". A link
    // that is empty or all slashes gives the host alone.
    if (!host.empty() && host.back() != '/') host += '/';
    const std::size_t inicio = link.find_first_not_of('/');
    return host + (inicio == std::string::npos ? "" : link.substr(inicio));
}

void TaGDPRPopup::clickPoliticas(TaControladorRedParent& cr) {
    if (!TaNuestraController::esta) {
        engine().log().warning("aaa: TaGDPRPopup: the privacy page of " + cr.nombrePublico +
                               " needs the in-house network, and there is none");
        return;
    }
    TaNuestraController::esta->mostrarURL(direccionPoliticas(cr.linkPoliticas));
}
