/*
 * Runs an ad network of the app's own, turning campaign lists fetched as JSON into web pages shown
 * as banner, interstitial or rewarded ad. inicializar() requests the list; until it arrives, or
 * when it yields nothing, the show methods use default pages. Each show method picks a resource,
 * builds its address with tracking parameters and hands it to openPage(), whose callbacks route
 * page messages, load errors and outgoing links back here. The campaign index is shared by the
 * three ad kinds, and the rewarded countdown is set on opening and ended by frame(). started()
 * must run first, because it finds the buttons.
 */
#include "ads/networks/TaNuestraController.h"

#include <exception>
#include <utility>

#include "ads/mediation/PubliController.h"
#include "ads/mediation/TaUbicacion.h"
#include "ads/networks/BuiltInPages.h"
#include "ads/networks/ServerPage.h"
#include "consent/TaAnaliticaController.h"
#include "frontend/ParentalGate.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/web/Address.h"
#include "platform/web/HttpClient.h"
#include "platform/web/LenientJson.h"
#include "platform/web/UrlBuilder.h"
#include "platform/web/WebViewObject.h"

namespace {

constexpr std::size_t kContenedorInter = 0;
constexpr std::size_t kContenedorBanner = 1;
constexpr std::size_t kContenedorIncentivado = 2;
constexpr const char* kNuestraName = "Nuestra";
// Run in each page once it has loaded. A message starting with "ua=" is no order known to
// ordenDePagina(), so such an answer ends up in the debug log and has no other effect.
constexpr const char* kSondaAgente = "Unity.call('ua=' + navigator.userAgent)";
constexpr const char* kPaginaBanner = "publi/htmls/defaultBannerAndroid.html";
constexpr const char* kPaginaInter = "publi/htmls/defaultInterAndroid.html";
constexpr const char* kPaginaIncentivado = "publi/htmls/defaultIncentivadoAndroid.html";
constexpr const char* kNuestraPolicyPage = "qorv/htmls/blueorchard_gdpr.html";
// What a page may ask of the app through its message function.
constexpr const char* kOrdenCerrar = "close";
constexpr const char* kOrdenTienda = "store";

// The query of an address, with its "?", or "".
std::string consulta(const std::string& direccion) {
    // The "?" stays in the result, so it can be appended directly to a path: "a.html?x=1" gives
    // "?x=1".
    const auto at = direccion.find('?');
    return at == std::string::npos ? "" : direccion.substr(at);
}

// Replaces the first "{0}" only and doesn't scan the inserted value, so page text containing "{0}"
// is kept as it is. "CallFromJS[{0}]" with "close" gives "CallFromJS[close]".
std::string conValor(const char* plantilla, const std::string& valor) {
    std::string out = plantilla;
    const auto at = out.find("{0}");
    return at == std::string::npos ? out : out.replace(at, 3, valor);
}

}  // namespace

// What differs between the kinds of page; the rest of opening a page is shared.
struct TaNuestraController::Pagina {
    // The member that openPage() fills with the new view; a pointer to member lets one function
    // serve the three kinds.
    engine::Ref<web::WebViewObject> TaNuestraController::*campo;
    const char* mensaje;
    const char* error;
    const char* cargada;
    // A banner's view gets no parent object and a strip at the bottom; the other kinds sit inside
    // their frame, below the close button.
    bool banner;
    std::size_t contenedor;
};

// These three objects are also identities: ordenDePagina() compares their addresses, and the page
// callbacks hold references to them. They must stay static and must not be copied.
const TaNuestraController::Pagina TaNuestraController::kBanner{&TaNuestraController::webViewBanner,
                                                               "aaa TaNuestraController-193: CallFromJS[{0}]",
                                                               "aaa TaNuestraController-199:2 CallOnError[{0}]",
                                                               "aaa TaNuestraController-207: CallOnLoaded[{0}]",
                                                               true,
                                                               kContenedorBanner};
const TaNuestraController::Pagina TaNuestraController::kInter{&TaNuestraController::webViewInter,
                                                              "aaa TaNuestraController-373: CallFromJS[{0}]",
                                                              "aaa TaNuestraController-379:2 CallOnError[{0}]",
                                                              "aaa TaNuestraController-387: CallOnLoaded[{0}]",
                                                              false,
                                                              kContenedorInter};
const TaNuestraController::Pagina TaNuestraController::kIncentivado{&TaNuestraController::webViewIncentivado,
                                                                    "aaa TaNuestraController-419: CallFromJS[{0}]",
                                                                    "aaa TaNuestraController-425:2 CallOnError[{0}]",
                                                                    "aaa TaNuestraController-433: CallOnLoaded[{0}]",
                                                                    false,
                                                                    kContenedorIncentivado};

void TaNuestraController::describe(engine::TypeBuilder<TaNuestraController>& t) {
    TaControladorRedParent::describe(t);
    t.field("indiceCampanya", &TaNuestraController::indiceCampanya)
        .field("webViewInter", &TaNuestraController::webViewInter)
        .field("webViewBanner", &TaNuestraController::webViewBanner)
        .field("webViewIncentivado", &TaNuestraController::webViewIncentivado)
        .entry("mostrarURL", &TaNuestraController::mostrarURL)
        .entry("linkDirectoAURL", &TaNuestraController::linkDirectoAURL)
        .entry("clickCerrarInter", &TaNuestraController::clickCerrarInter)
        .entry("clickCerrarIncentivado", &TaNuestraController::clickCerrarIncentivado)
        .entry("mostrarBanner", &TaNuestraController::mostrarBanner)
        .entry("mostrarInterstitial", &TaNuestraController::mostrarInterstitial)
        .entry("mostrarIncentivado", &TaNuestraController::mostrarIncentivado)
        .entry("ocultarBanner", &TaNuestraController::ocultarBanner);
}

// Clears the static state only; the fields of an existing adapter, its open pages included, are
// left alone.
void TaNuestraController::resetClassState() {
    inicializado = false;
    esta = nullptr;
}

void TaNuestraController::created() {
    // The name handed to the controller with each report, so that it can tell which network
    // opened, closed or rewarded.
    red = kNuestraName;
    nombrePublico = "Blue Orchard";
    linkPoliticas = paginaDelServidor(kNuestraPolicyPage);
}

void TaNuestraController::started() {
    // The flag is static, so only the first adapter started in a run is kept across scenes, until
    // resetClassState() clears it.
    if (!inicializado) {
        engine().keepAcrossScenes(gameObject());
        inicializado = true;
    }
    // The buttons are found by position, not by name: reordering the children of a frame in the
    // scene breaks these lookups.
    botonCerrarInterstitial = contenedor(kContenedorInter).children().at(1).get();
    botonCerrarIncentivado = contenedor(kContenedorIncentivado).children().at(1).get();
    contador = botonCerrarIncentivado->children().at(1).get();
    contadorIncentivadoTexto = botonCerrarIncentivado->getComponentInChildren<engine::Text>(true);
    // Stands until the first frame of a countdown overwrites it.
    if (contadorIncentivadoTexto) contadorIncentivadoTexto->text = "22";
    // Has to follow the lookups above, since it skips buttons that are not set.
    ajustarBotonCerrar();
    esta = this;
}

engine::GameObject& TaNuestraController::contenedor(std::size_t i) const { return *gameObject().children().at(i); }

// Sizes both close buttons and the countdown text from the screen's height. With a screen 1920
// high and a canvas reference height of 1280, the factor is 2/3: the side is 120 pixels or 80
// units, the margin 60 or 40, and the font 32 or 21 after truncation.
void TaNuestraController::ajustarBotonCerrar() {
    const int h = engine().device().screenHeight;
    // Sizes in the screen's pixels, laid out on the containers' canvas.
    const engine::Canvas* canvas = nullptr;
    // Takes the nearest canvas, starting with this object itself and going up through its parents.
    for (const engine::GameObject* o = &gameObject(); o != nullptr && canvas == nullptr; o = o->parent())
        canvas = o->getComponent<engine::Canvas>();
    // Canvas units per screen pixel. Without a canvas, or with a height of zero, the factor is 1,
    // which also avoids dividing by zero.
    const float unidades = canvas != nullptr && h > 0 ? static_cast<float>(canvas->referenceHeight) / h : 1.0f;
    // Whole screen pixels first, as the screen's height divides them.
    const int lado = h / 16;
    const int margen = h / 32;
    const int letra = h / 60;
    for (engine::GameObject* boton : {botonCerrarInterstitial.get(), botonCerrarIncentivado.get()}) {
        if (boton == nullptr) continue;
        // Each UI element on the button gets the same square size, so a picture and its touch area
        // don't drift apart.
        for (auto* ui : boton->getComponents<engine::UiElement>()) ui->width = ui->height = lado * unidades;
        boton->transform().setLocalPosition({margen * unidades, margen * unidades, 0});
    }
    if (contadorIncentivadoTexto) contadorIncentivadoTexto->fontSize = static_cast<int>(letra * unidades);
}

// Adapter operations -------------------------------------------------------------------

void TaNuestraController::inicializar(PubliController& controller) {
    iac = &controller;
    // The answer comes later through leerCampanyas(). An ad shown before that finds no list and
    // uses a default page.
    solicitarCampanyas();
}

// mostrarIncentivado() falls back to a default page, so there is something to show even without a
// campaign.
bool TaNuestraController::isIncentivadoListo(int) { return true; }

void TaNuestraController::cargarIncentivado() {
    // Reported at once: nothing is loaded ahead, as the page is fetched when it is shown.
    if (PubliController* c = controller()) c->IncentivadoCargado(red);
}

void TaNuestraController::mostrarBanner(int indice) {
    engine().log().debug("auxConBanner mostrarBanner " + std::to_string(indice));
    // Passing the getter chooses the kind of resource; the walk also moves the shared campaign
    // index forward.
    CampaignPick e = recorrerCampanyas(&TaCampanya::getBanner);
    if (!e.recurso) {
        e.recurso = TaRecurso("bannerDefecto", paginaDelServidor(kPaginaBanner), "Banner", "Android");
        e.campanya = "defecto";
        // The app id of the campaign the index now points at, or -1 when there is none, although
        // the page itself belongs to no campaign.
        e.idApp = idAppEnPosicion();
        // Lets conParametros() accept a bare path as the base, which it refuses for a campaign's
        // resource.
        e.propia = true;
    }
    const std::optional<std::string> ubicacion = idUbicacion(Tipo::Banner, indice);
    // A resource whose url is no address gives way to the default page, as a failed load does.
    const std::string direccion =
        direccionRecurso(e, ubicacion).value_or(direccionPorDefecto(kPaginaBanner, ubicacion));
    if (webViewBanner) webViewBanner->gameObject().setActive(false);
    openPage(kBanner, direccion, kPaginaBanner);
}

void TaNuestraController::mostrarInterstitial(int indice) {
    try {
        if (PubliController* c = controller()) c->InterstitialOpened(red);
    } catch (const std::exception&) {
        // The page is shown all the same.
    }
    const std::optional<std::string> ubicacion = idUbicacion(Tipo::Inter, indice);
    const CampaignPick e = recorrerCampanyas(&TaCampanya::getInter);
    std::optional<std::string> direccion;
    // direccionRecurso() reads the resource without checking it, hence the test before the call.
    if (e.recurso) direccion = direccionRecurso(e, ubicacion);
    if (direccion) {
        engine().log().debug("aaa TaNuestraController-357: " + *direccion);
    } else {
        // Also when campaigns are loaded but none holds an interstitial: the opening is
        // reported, and without a page the game would wait for a close that never comes.
        direccion = direccionPorDefecto(kPaginaInter, ubicacion);
    }
    engine().log().debug("aaa TaNuestraController-365: " + *direccion);
    // An interstitial still open is destroyed and reported closed here, before openPage() puts the
    // new view in the same field.
    clickCerrarInter();
    openPage(kInter, *direccion, kPaginaInter);
}

void TaNuestraController::mostrarIncentivado(int indice) {
    const std::optional<std::string> ubicacion = idUbicacion(Tipo::Incentivado, indice);
    const CampaignPick e = recorrerCampanyas(&TaCampanya::getIncentivado);
    std::optional<std::string> direccion;
    if (e.recurso) direccion = direccionRecurso(e, ubicacion);
    if (direccion)
        engine().log().debug("aaa TaNuestraController-399: " + *direccion);
    else
        direccion = direccionPorDefecto(kPaginaIncentivado, ubicacion);
    engine().log().debug("aaa TaNuestraController-411: " + *direccion);
    // An older rewarded page closes first, without its reward: it could not be closed later.
    if (webViewIncentivado) {
        // Destroyed directly and not through clickCerrarIncentivado(), which would refuse during a
        // countdown and would grant the reward after it.
        engine().destroy(webViewIncentivado->gameObject());
        webViewIncentivado = nullptr;
    }
    openPage(kIncentivado, *direccion, kPaginaIncentivado);
    // Locks the close button for the countdown. Opened at second 1000, the lock is 1015; frame()
    // lifts it once the remainder is below zero, so at 1016.
    incentivadoBloqueadoHasta = ahora() + kCuentaAtras;
    engine().log().debug("aaa: empezando=> " + std::to_string(incentivadoBloqueadoHasta));
    if (contador) contador->setActive(true);
}

// Only hides the banner: the view is kept, and webViewBanner still refers to it.
void TaNuestraController::ocultarBanner() {
    if (webViewBanner) webViewBanner->setVisibility(false);
    contenedor(kContenedorBanner).setActive(false);
}

void TaNuestraController::mostrarURL(const std::string& url_externo) {
    clickCerrarInter();
    // The empty last argument means there is no default page to fall back to: if the load fails,
    // the error is logged and nothing else is loaded.
    openPage(kInter, url_externo, "");
}

void TaNuestraController::linkDirectoAURL(const std::string& url_externo) {
    // The device's browser leaves the game: a grown-up opens it.
    const engine::Ref<TaNuestraController> self = this;
    ParentalGate::ask(engine(), [self, url_externo] {
        if (self) self->engine().device().openUrl(url_externo);
    });
}

void TaNuestraController::linkDIrectoAURLEstatico(const std::string& url_externo) {
    // Does nothing before an adapter has started or after resetClassState().
    if (esta) esta->linkDirectoAURL(url_externo);
}

void TaNuestraController::clickCerrarInter() {
    if (webViewInter) {
        engine().destroy(webViewInter->gameObject());
        // Cleared before the controller is told, so a second call, even one made from within that
        // report, doesn't report the same page closed twice.
        webViewInter = nullptr;
        if (PubliController* c = controller()) c->InterstitialCerrado(red);
    }
    // Runs even when no page was open, so the empty frame and its button can't stay on screen.
    contenedor(kContenedorInter).setActive(false);
}

void TaNuestraController::clickCerrarIncentivado() {
    // Refuses while the countdown runs, and when no page is open, so one page can't give its
    // reward twice. The button, the Escape key and the page's own "close" message all pass through
    // this test.
    if (incentivadoBloqueadoHasta > 0 || !webViewIncentivado) return;
    engine().destroy(webViewIncentivado->gameObject());
    webViewIncentivado = nullptr;
    contenedor(kContenedorIncentivado).setActive(false);
    // The one place where the reward is reported; it comes after the page and its frame are gone.
    if (PubliController* c = controller()) c->RecompensaIncentivado(red);
}

bool TaNuestraController::isIncentivadoOpen() const { return static_cast<bool>(webViewIncentivado); }

void TaNuestraController::frame() {
    // Handled before the countdown below, so a press in the very frame in which the time runs out
    // is still refused for the rewarded page.
    if (engine().input().keyPressed("Escape")) {
        clickCerrarInter();
        clickCerrarIncentivado();
    }
    // Zero means that no countdown is running.
    if (incentivadoBloqueadoHasta < 1) return;
    const std::int64_t quedan = incentivadoBloqueadoHasta - ahora();
    engine().log().debug("aaa: descontando=> " + std::to_string(quedan));
    if (contadorIncentivadoTexto) contadorIncentivadoTexto->text = std::to_string(quedan);
    // A remainder of 0 still counts as locked; the first negative one hides the counter and lets
    // the page be closed.
    if (quedan < 0) {
        if (contador) contador->setActive(false);
        incentivadoBloqueadoHasta = 0;
        engine().log().debug("aaa: TIEMPO!!!! ");
    }
}

// Pages --------------------------------------------------------------------------------

void TaNuestraController::ordenDePagina(const Pagina& pagina, web::WebViewObject& vista, const std::string& mensaje) {
    // A page's own close button closes it as the frame's does; its store button leads,
    // past a grown-up's gate, to a store page, and to nothing else.
    if (mensaje == kOrdenCerrar || mensaje.starts_with(std::string(kOrdenCerrar) + " ")) {
        // A "close" from a banner matches neither kind and is dropped. For a rewarded page the
        // countdown still applies, so a page can't shorten it.
        if (&pagina == &kInter) clickCerrarInter();
        if (&pagina == &kIncentivado) clickCerrarIncentivado();
        return;
    }
    // The space is part of the match: "store" alone is ignored, and what follows the six
    // characters of "store " is taken as the address.
    const std::string tienda = std::string(kOrdenTienda) + " ";
    if (!mensaje.starts_with(tienda)) return;
    const std::string direccion = mensaje.substr(tienda.size());
    const std::string prefijo = engine().settings().text("store.webLink");
    // Each string starts with the empty string, so a missing setting has to refuse; otherwise it
    // would let a page open whatever it names.
    if (prefijo.empty() || !direccion.starts_with(prefijo)) {
        engine().log().warning("aaa TaNuestraController: a page asked to open " + direccion +
                               ", which is no store page: refused");
        return;
    }
    openForAGrownUp(vista, direccion);
}

void TaNuestraController::followLinkOut(web::WebViewObject& vista, const std::string& direccion) {
    // The page is hidden while the gate asks, so a child cannot follow another link: this
    // one comes from the page's script, which gets no second question over the first.
    if (ParentalGate::instance && ParentalGate::instance->isOpen()) {
        engine().log().warning("aaa TaNuestraController: a page's link to " + direccion +
                               " came while the parental gate asks; refused");
        return;
    }
    engine().log().debug("aaa TaNuestraController: a page's link to " + direccion + " waits for a grown-up");
    openForAGrownUp(vista, direccion);
}

void TaNuestraController::openForAGrownUp(web::WebViewObject& vista, const std::string& direccion) {
    // The gate draws in the game window, which the page would cover.
    vista.setVisibility(false);
    // The page or the adapter may be destroyed while the gate is open, so both are held as
    // references that are tested when the answer comes.
    const engine::Ref<web::WebViewObject> ref = &vista;
    const engine::Ref<TaNuestraController> self = this;
    // Passed on for both outcomes: it runs after the address is opened, and also as the gate's
    // other callback. Without it a refusal would leave the page hidden.
    auto volver = [ref] {
        if (ref) ref->setVisibility(true);
    };
    ParentalGate::ask(
        engine(),
        [self, direccion, volver] {
            if (self) self->engine().device().openUrl(direccion);
            volver();
        },
        volver);
}

// Creates a view, connects its callbacks, places it, starts the load and then makes it visible.
// Callers deal with any older page of the kind first, since the field is simply overwritten. The
// last argument names the built-in page to try if the load fails; empty means none.
web::WebViewObject& TaNuestraController::openPage(const Pagina& pagina, const std::string& direccion,
                                                  std::string incorporada) {
    const int h = engine().device().screenHeight;
    // Child 0 of a frame holds the pages, next to the close button at child 1.
    engine::GameObject* padre = pagina.banner ? nullptr : contenedor(pagina.contenedor).children().at(0).get();
    engine::GameObject& objeto = engine().createObject("WebViewObject", padre);
    // One unit nearer the viewer than the frame it sits in.
    if (!pagina.banner) objeto.transform().setLocalPosition({0.0f, 0.0f, -1.0f});
    auto& view = objeto.addComponent<web::WebViewObject>();
    engine::Log& log = engine().log();
    engine::Ref<web::WebViewObject> vista = &view;
    // Connected before the load starts, so that an early message or error is not lost.
    view.init(
        [this, &log, &pagina, vista](const std::string& t) {
            log.debug(conValor(pagina.mensaje, t));
            if (vista) ordenDePagina(pagina, *vista, t);
        },
        [this, &log, &pagina, vista, incorporada](const std::string& t) mutable {
            log.debug(conValor(pagina.error, t));
            // An ad page that cannot be had (the page server or the campaign's host
            // is out of reach) gives way to the kind's default page from the app's own.
            if (!incorporada.empty() && vista) {
                // The query of the failed address is carried over, so the default page receives
                // the same tracking parameters.
                cargarDireccion(*vista, incorporada + consulta(vista->url()));
                // This callback's own copy is emptied, so the default page is tried once; if that
                // fails too, there is no endless reloading.
                incorporada.clear();
            }
        },
        [&log, &pagina, vista](const std::string& t) {
            log.debug(conValor(pagina.cargada, t));
            if (vista) vista->evaluateJs(kSondaAgente);
        });
    view.onLinkOut([this, vista](const std::string& t) {
        if (vista) followLinkOut(*vista, t);
    });
    if (pagina.banner)
        view.setMargins(0, static_cast<int>(h * 0.93), 0, 0);
    else
        view.setMargins(0, h / 16, 0, 0);
    // Repeated on each opening, because the screen's height may have changed since started().
    if (!pagina.banner) ajustarBotonCerrar();
    cargarDireccion(view, direccion);
    this->*pagina.campo = &view;
    view.setVisibility(true);
    contenedor(pagina.contenedor).setActive(true);
    return view;
}

void TaNuestraController::cargarDireccion(web::WebViewObject& view, const std::string& direccion) {
    // An address starting with "http" goes to the network; anything else is taken as the path of a
    // built-in page, possibly with a query.
    if (direccion.rfind("http", 0) == 0) {
        const web::UrlBuilder url(direccion);
        if (const std::optional<std::string> address = url.address()) return view.loadUrl(*address);
        // An address that can't be built is logged and nothing is loaded; the view stays as it
        // was.
        engine().log().error("aaa TaNuestraController: " + url.error());
        return;
    }
    const auto archivo = paginas().prepare(direccion);
    ENGINE_FAIL_IF(!archivo, engine().log(), "aaa TaNuestraController: " + archivo.error());
    view.loadUrl(*archivo);
}

std::string TaNuestraController::paginaDelServidor(const std::string& ruta) const {
    return serverPage(engine().settings(), ruta);
}

// Campaigns ----------------------------------------------------------------------------

void TaNuestraController::solicitarCampanyas() {
    web::UrlBuilder url(engine().settings().text("mediation.host") + "get_campanas_cliente");
    url.add("pais", pais()).add("idioma", idioma());
    // The key is repeated, once per category; without categories it doesn't appear at all.
    for (const std::string& categoria : categorias()) url.add("categorias[]", categoria);
    url.add("plataforma", "Android")
        .add("user", engine().settings().text("mediation.user", "admin"))
        .add("id", numeroApp())
        .add("version", versionApp());
    const std::optional<std::string> direccion = url.address();
    // A failure to build the address takes the same path as a failed request, so leerCampanyas()
    // is the one place that reports it.
    if (!direccion) return leerCampanyas(web::HttpResponse{false, 0, "", url.error()});
    engine().log().debug("aaa TaNuestraController-70: " + *direccion);
    web::HttpClient::of(engine()).get(*direccion, *this, [this](const web::HttpResponse& r) { leerCampanyas(r); });
}

void TaNuestraController::leerCampanyas(const web::HttpResponse& respuesta) {
    if (!respuesta.ok) {
        // A failed request leaves an earlier list in use, whereas an answer that can't be read,
        // below, discards it.
        engine().log().error("aaa TaNuestraController: no campaigns: " + respuesta.error);
        return;
    }
    try {
        const web::LenientJson documento = web::LenientJson::parse(respuesta.body);
        campanyas = GetCampanyasFromJson(documento.root());
    } catch (const web::JsonError& e) {
        engine().log().error(std::string("aaa TaNuestraController: the campaign answer cannot be read: ") + e.what());
        if (!e.detail().empty()) engine().log().debug("aaa TaNuestraController: " + e.detail());
        campanyas.reset();
    } catch (const std::exception& e) {
        engine().log().error(std::string("aaa TaNuestraController: the campaign answer cannot be read: ") + e.what());
        campanyas.reset();
    }
}

std::optional<std::vector<std::optional<TaCampanya>>> TaNuestraController::GetCampanyasFromJson(
    const std::optional<web::JsonValue>& root) {
    // An empty answer gives no list rather than a list of length zero, so recorrerCampanyas()
    // doesn't end up dividing by zero when it wraps its index.
    if (!root || root->size() == 0) return std::nullopt;
    const std::vector<web::JsonValue> entradas = root->list();
    std::vector<std::optional<TaCampanya>> lista(entradas.size());
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        auto recursos = GetRecursosFromJson(entradas[i].find("recursos"));
        // The entries from here on stay empty but still count in the length: of three entries
        // whose second has no resources, only the first is filled.
        if (!recursos) break;
        lista[i].emplace(entradas[i].stringOr("_id", "0"), entradas[i].intOr("id_app", -1), std::move(*recursos));
    }
    return lista;
}

std::optional<std::vector<TaRecurso>> TaNuestraController::GetRecursosFromJson(
    const std::optional<web::JsonValue>& node) {
    // No resources is reported as none, not as an empty vector; that is what ends the filling in
    // GetCampanyasFromJson().
    if (!node || node->size() == 0) return std::nullopt;
    std::vector<TaRecurso> recursos;
    for (const web::JsonValue& r : node->list())
        recursos.emplace_back(r.stringOr("id", ""), r.stringOr("url", ""), r.stringOr("tipo", ""),
                              r.stringOr("plataforma", ""));
    return recursos;
}

// Walks the campaigns in a circle until one yields a resource of the wanted kind. Without a list,
// or at an empty entry, the pick comes back without a resource and the caller turns to its default
// page.
TaNuestraController::CampaignPick TaNuestraController::recorrerCampanyas(
    std::optional<TaRecurso> (TaCampanya::*tipo)(engine::Random&) const) {
    CampaignPick e;
    if (!campanyas) return e;
    const int total = static_cast<int>(campanyas->size());
    // One try more than there are campaigns: with three of them and the index at 1, the order is
    // 1, 2, 0, 1.
    for (int intentos = 0; intentos <= total; ++intentos) {
        const std::optional<TaCampanya>& campanya = campanyas->at(static_cast<std::size_t>(indiceCampanya));
        if (!campanya) return e;
        auto recurso = (*campanya.*tipo)(engine().random());
        // Moved on before the result is tested, so the next request, of whichever kind, begins
        // with the following campaign.
        indiceCampanya = (indiceCampanya + 1) % total;
        if (recurso) {
            e.recurso = std::move(recurso);
            e.campanya = campanya->id;
            e.idApp = campanya->id_app;
            return e;
        }
    }
    return e;
}

int TaNuestraController::idAppEnPosicion() const {
    if (!campanyas || indiceCampanya >= static_cast<int>(campanyas->size())) return -1;
    const auto& campanya = campanyas->at(static_cast<std::size_t>(indiceCampanya));
    return campanya ? campanya->id_app : -1;
}

namespace {

// The ten tracking parameters of an ad page, after its event flag.
void conSeguimiento(web::UrlBuilder& url, const std::string& app, const std::string& version, int destino,
                    const std::string& ubicacion, const std::string& recurso, const std::string& campanya,
                    const std::string& idioma, const std::string& pais, const std::string& dispositivo) {
    // app_destino is the campaign's app id, or -1 when the pick has none.
    url.add("app_origen", app)
        .add("version_app", version)
        .add("app_destino", std::to_string(destino))
        .add("id_ubicacion", ubicacion)
        .add("id_recurso", recurso)
        .add("id_campanya", campanya)
        .add("idioma", idioma)
        .add("pais", pais)
        .add("plataforma", "Android")
        .add("id_dispositivo", dispositivo);
}

}  // namespace

// Adds the event flag and the caller's parameters to a base, and returns none if the result can't
// be built. A base that is neither an http nor an https address is accepted only for the app's own
// pages.
std::optional<std::string> TaNuestraController::conParametros(
    const std::string& base, bool propia, const std::function<void(web::UrlBuilder&)>& parametros) const {
    const bool direccion = web::Address::hasScheme(base, "https") || web::Address::hasScheme(base, "http");
    // Without a page server the app's own page is the built-in copy, named by its path.
    web::UrlBuilder url(direccion || !propia ? base : "https://localhost/");
    url.add("enviar_eventos", "true");
    parametros(url);
    // For a built-in page the host above is a mere placeholder: only the query is taken from the
    // builder and then joined to the path, as in
    // "publi/htmls/defaultInterAndroid.html?enviar_eventos=true" followed by the other parameters.
    std::optional<std::string> hecha = direccion || !propia ? url.address() : url.query();
    if (!hecha) {
        engine().log().warning("aaa TaNuestraController: no page address: " + url.error());
        return std::nullopt;
    }
    return direccion || !propia ? *hecha : base + "?" + *hecha;
}

std::optional<std::string> TaNuestraController::direccionRecurso(const CampaignPick& e,
                                                                 const std::optional<std::string>& ubicacion) const {
    // The resource must be present. The lambda runs inside this call, so capturing by reference is
    // fine.
    return conParametros(e.recurso->url, e.propia, [&](web::UrlBuilder& url) {
        // Without the placement the tracking parameters cannot be built: the flag ends the address.
        if (ubicacion)
            conSeguimiento(url, numeroApp(), versionApp(), e.idApp, *ubicacion, e.recurso->id, e.campanya, idioma(),
                           pais(), idDispositivo());
    });
}

std::string TaNuestraController::direccionPorDefecto(const char* pagina,
                                                     const std::optional<std::string>& ubicacion) const {
    const std::optional<std::string> direccion =
        conParametros(paginaDelServidor(pagina), true, [&](web::UrlBuilder& url) {
            // An unknown placement is sent as an empty id here, while direccionRecurso() leaves
            // out the whole tracking block.
            conSeguimiento(url, numeroApp(), versionApp(), -1, ubicacion.value_or(""), "interPorDefecto",
                           "CampanyaPorDefecto", idioma(), pais(), idDispositivo());
        });
    // If even this address can't be built, the bare path is returned, so callers get something to
    // load in each case.
    return direccion.value_or(pagina);
}

// What the controller and the analytics start-up publish ---------------------------------

std::string TaNuestraController::pais() const { return PubliController::pais; }

std::string TaNuestraController::idioma() const { return PubliController::idioma; }

std::vector<std::string> TaNuestraController::categorias() const {
    const PubliController* c = controller();
    // Without a controller the request simply carries no categories.
    return c != nullptr ? c->categories : std::vector<std::string>{};
}

std::optional<std::string> TaNuestraController::idUbicacion(Tipo tipo, int indice) const {
    const std::vector<TaUbicacion>& tabla = tipo == Tipo::Banner  ? PubliController::ubicacionesBanners
                                            : tipo == Tipo::Inter ? PubliController::ubicacionesInters
                                                                  : PubliController::ubicacionesIncentivados;
    // Valid positions run from 0 to one less than the table's size: with three placements, 3 is
    // already refused. The sign is tested before the cast to an unsigned type.
    if (indice < 0 || static_cast<std::size_t>(indice) >= tabla.size()) return std::nullopt;
    return tabla[static_cast<std::size_t>(indice)].id;
}

std::int64_t TaNuestraController::ahora() const {
    PubliController* c = controller();
    // The countdown is both set and read through this method, so its two ends are measured alike;
    // the engine's clock serves when there is no controller.
    return c != nullptr ? c->Time_now() : engine().clock().nowWholeSeconds();
}

std::string TaNuestraController::numeroApp() const { return std::to_string(engine().settings().integer("app.number")); }

std::string TaNuestraController::versionApp() const { return engine().settings().text("app.version"); }

std::string TaNuestraController::idDispositivo() const { return TaAnaliticaController::id_telefono; }

BuiltInPages TaNuestraController::paginas() const {
    const std::filesystem::path prefs = engine().prefs().file();
    // The folder handed over for the pages' data lies beside the preferences file, or in the
    // system's temporary directory when there is no such file.
    const std::filesystem::path datos =
        prefs.empty() ? std::filesystem::temp_directory_path() / "ghostmaze-pages" : prefs.parent_path() / "pages";
    return BuiltInPages(engine().content().dir() / "pages", datos);
}
