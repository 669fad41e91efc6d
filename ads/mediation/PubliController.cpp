/*
 * Decides which networks are asked for an ad, in which order and how often. created() publishes
 * the instance, started() fills default tables and requests the configuration, and a good answer
 * overwrites those tables and then sets up the adapters. A load call starts its placement's
 * waterfall at the first network, and the cargarSiguiente methods move it on to the next. Adapters
 * report openings, loads and rewards back here, and these go out as AdEvents. Placements,
 * positions, adapters and the last interstitial's time are static and outlast an instance until
 * resetClassState().
 */
#include "ads/mediation/PubliController.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <utility>

#include "ads/mediation/TaControladorRedParent.h"
#include "consent/MyAnalytic.h"
#include "consent/TaGDPRPopup.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/core/AsciiCase.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/TextSplit.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/web/HttpClient.h"
#include "platform/web/LenientJson.h"
#include "platform/web/UrlBuilder.h"
#include "progress/PrefKeys.h"

namespace {

// The fair-pacing build settings; off unless the settings file turns them on.
constexpr const char* kSoloAlFinDeNivel = "ads.interstitialsOnlyAtLevelEnds";
// When on, asking for a rewarded ad and earning its reward both restart the interstitial gap.
constexpr const char* kIncentivadoComoInter = "ads.rewardedCountsAsInterstitial";
// When on, the first interstitial has to wait a gap too; otherwise the last time is 0 and the
// first request passes at once.
constexpr const char* kRelojDesdeArranque = "ads.pacingStartsAtLaunch";

using engine::AsciiCase;
using engine::split;

// The row at `i`, or an empty one outside the table. The empty row is static so that the returned
// reference stays valid after the call.
const std::vector<std::string>& row(const std::vector<std::vector<std::string>>& table, int i) {
    static const std::vector<std::string> none;
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)] : none;
}

}  // namespace

// What differs between the three waterfalls: their tables, their texts and the adapter call.
struct PubliController::Cascada {
    // For each placement, the index in its order of the network to ask next.
    std::vector<int>* positions;
    // A pointer to member, since the orders belong to the instance while the positions above are
    // static.
    std::vector<std::vector<std::string>> PubliController::*orden;
    const char* noExiste;  // followed by the number and " que estás intentando cargar no existe."
    const char* terminada;
    const char* lanzando;        // followed by the adapter's key
    const char* sinControlador;  // followed by the waterfall's key
    // Called with the placement number, not with the position in the waterfall.
    void (TaControladorRed::*mostrar)(int);
    // Makes each step check the scene and the consent popup first.
    bool soloConBanners;
};

void PubliController::describe(engine::TypeBuilder<PubliController>& t) {
    t.field("idApp", &PubliController::idApp)
        .field("versionApp", &PubliController::versionApp)
        .field("ordenPorDefectoBanners", &PubliController::ordenPorDefectoBanners)
        .field("ordenPorDefectoInters", &PubliController::ordenPorDefectoInters)
        .field("ordenPorDefectoIncentivados", &PubliController::ordenPorDefectoIncentivados)
        .field("ordenPorDefectoNativos", &PubliController::ordenPorDefectoNativos)
        .field("tiempoEntreInterstitials", &PubliController::tiempoEntreInterstitials)
        .field("escenasConBanners", &PubliController::escenasConBanners)
        .field("escenasSinInters", &PubliController::escenasSinInters)
        .field("controladoresRedes", &PubliController::controladoresRedes)
        .field("indice_tiempos_entre_inters", &PubliController::indice_tiempos_entre_inters)
        .entry("InterstitialOpened", &PubliController::InterstitialOpened)
        .entry("InterstitialCerrado", &PubliController::InterstitialCerrado)
        .entry("IncentivadoCargado", &PubliController::IncentivadoCargado)
        .entry("RecompensaIncentivado", &PubliController::RecompensaIncentivado)
        .entry("cargarBanner", &PubliController::cargarBanner)
        .entry("cargarInter", &PubliController::cargarInter)
        .entry("mostrarInter", &PubliController::mostrarInter)
        .entry("mostrarIncentivado", &PubliController::mostrarIncentivado)
        .entry("cargarSiguienteBanner", &PubliController::cargarSiguienteBanner)
        .entry("cargarSiguienteInter", &PubliController::cargarSiguienteInter)
        .entry("cargarSiguienteIncentivado", &PubliController::cargarSiguienteIncentivado)
        .entry("ClickMoreApps", &PubliController::ClickMoreApps)
        .entry("cargarIncentivado", &PubliController::cargarIncentivado)
        .entry("OcultarBanners", &PubliController::OcultarBanners);
}

// Puts the static state back to its first values. Without this a controller created later in the
// same process would find `inicializado` set, and started() would return before doing anything.
void PubliController::resetClassState() {
    publiController = nullptr;
    inicializado = false;
    pais = "00";
    idioma = "00";
    ubicacionesBanners.clear();
    ubicacionesInters.clear();
    ubicacionesIncentivados.clear();
    ubicacionesNativos.clear();
    manejadoresRedes.reset();
    indicesCascadaBanner.clear();
    indicesCascadaInter.clear();
    indicesCascadaIncentivados.clear();
    tiempo_ultimo_inter = 0;
}

// Start-up ------------------------------------------------------------------------------

void PubliController::created() {
    // The build settings take precedence; the value authored in the scene is passed as the
    // fallback.
    const engine::BuildSettings& s = engine().settings();
    idApp = static_cast<int>(s.integer("app.number", idApp));
    versionApp = s.text("app.version", versionApp);
    // A copy in a scene entered again leaves the first controller in charge.
    if (!publiController) publiController = this;
}

void PubliController::started() {
    engine::Log& log = engine().log();
    log.debug("aaa PubliController-110: Start()");
    // Static, so a second copy of the controller stops here and neither requests the configuration
    // nor handles scene loads again.
    if (inicializado) return;
    log.debug("aaa PubliController-1: Start()");
    inicializado = true;
    engine().keepAcrossScenes(gameObject());
    if (engine().settings().flag(kRelojDesdeArranque)) tiempo_ultimo_inter = engine().clock().nowWholeSeconds();
    // Has to come before the request: the answer is written into slots of these tables and does
    // not add any, so their sizes must be fixed by then.
    inicializarVariablesPorDefecto();
    leerDatosApp();
    engine().onSceneLoaded(*this, [this](const std::string& scene) { escenaCargada(scene); });
}

// Builds the tables the controller works with until, or instead of, a configuration answer. The
// number of authored default orders sets the number of placements of each kind for the run.
void PubliController::inicializarVariablesPorDefecto() {
    // Three tables for four kinds: native placements have an order but no waterfall that walks it.
    indicesCascadaBanner.assign(ordenPorDefectoBanners.size(), 0);
    indicesCascadaInter.assign(ordenPorDefectoInters.size(), 0);
    indicesCascadaIncentivados.assign(ordenPorDefectoIncentivados.size(), 0);
    pais = getPaisAndroid(engine().log());
    idioma = getIdiomaAndroid(engine().log());
    engine().log().debug("aaa: " + pais + " - " + idioma);
    // One row for each ad kind, so that a single loop fills the four pairs of tables. The
    // references point at members and at static tables, which outlive this call.
    struct Defaults {
        const std::vector<std::string>& source;
        std::vector<std::vector<std::string>>& orden;
        std::vector<TaUbicacion>& ubicaciones;
        const char* id;
        const char* tipo;
        int width, heigth;
        const char* descripcion;
    };
    const Defaults kinds[] = {
        {ordenPorDefectoBanners, ordenBanners, ubicacionesBanners, "PorDefecto-Banner-728x90px-", "Banner", 728, 90,
         "Banner"},
        {ordenPorDefectoInters, ordenInters, ubicacionesInters, "PorDefecto-Interstitial-720x1080px-", "Interstitial",
         720, 1080, "Interstitial"},
        {ordenPorDefectoIncentivados, ordenIncentivados, ubicacionesIncentivados, "PorDefecto-Incentivado-720x1080px-",
         "Incentivado", 720, 1080, "Incentivados"},
        {ordenPorDefectoNativos, ordenNativos, ubicacionesNativos, "PorDefecto-Nativo-720x720px-", "Nativo", 720, 720,
         "Nativos"},
    };
    for (const Defaults& k : kinds) {
        k.orden.assign(k.source.size(), {});
        k.ubicaciones.assign(k.source.size(), {});
        for (std::size_t p = 0; p < k.source.size(); ++p) {
            // A first banner default of "Admob-Unity" gives the order Admob, Unity and the id
            // "PorDefecto-Banner-728x90px-1"; the ids count from 1, the tables from 0.
            k.orden[p] = dividirRedes(k.source[p]);
            k.ubicaciones[p] =
                TaUbicacion(k.id + std::to_string(p + 1), k.tipo, k.width, k.heigth, k.orden[p], k.descripcion, false);
        }
    }
}

// The hyphen separates the networks, so a network key cannot contain one.
std::vector<std::string> PubliController::dividirRedes(const std::string& redesRaw) { return split(redesRaw, '-'); }

namespace {

// The default locale of the activity's configuration, then one string method on it.
std::string localeString(const char* method) {
    android::JavaClass player(android::JavaBridge::kPlayerClass);
    const android::JavaObject activity = player.getStaticObject("currentActivity");
    const android::JavaObject resources = activity.callObject("getResources");
    const android::JavaObject configuration = resources.callObject("getConfiguration");
    const android::JavaObject locale = configuration.getObjectField("locale");
    return locale.callString(method);
}

// Two characters, or "00" for fewer.
std::string twoLetters(std::string value) {
    if (value.size() > 2) value.resize(2);
    return value.size() < 2 ? "00" : value;
}

}  // namespace

// Asks for the country code and returns it in capitals. The "00" set after a failure passes
// through both conversions unchanged.
std::string PubliController::getPaisAndroid(engine::Log& log) {
    std::string value;
    try {
        value = localeString("getCountry");
    } catch (const std::exception& e) {
        log.debug(std::string("aaa: 1654781") + e.what());
        value = "00";
    }
    return AsciiCase::upper(twoLetters(value));
}

// Uses the displayed name of the language, not its code, and keeps the beginning in small letters:
// "English" gives "en".
std::string PubliController::getIdiomaAndroid(engine::Log& log) {
    std::string value;
    try {
        value = localeString("getDisplayLanguage");
    } catch (const std::exception& e) {
        log.debug(std::string("aaa: 1654782") + e.what());
        value = "00";
    }
    return AsciiCase::lower(twoLetters(value));
}

// Sends the application's number, version and user, and returns without waiting for the outcome,
// which aplicarDatosApp() receives.
void PubliController::leerDatosApp() {
    const engine::BuildSettings& s = engine().settings();
    // The name is joined directly to the host setting, so that setting has to end with its own
    // slash.
    web::UrlBuilder url(s.text("mediation.host") + "get_app_cliente");
    url.add("id", std::to_string(idApp)).add("version", versionApp).add("user", s.text("mediation.user", "admin"));
    web::HttpClient::of(engine()).get(std::move(url), *this,
                                      [this](const web::HttpResponse& r) { aplicarDatosApp(r); });
}

// Applies the configuration answer and, if that worked, starts the adapters. The beginning of the
// failure text is also the one AdJournal looks for to record a configuration error.
void PubliController::aplicarDatosApp(const web::HttpResponse& answer) {
    // On failure the controller stays on its default placements, without adapters, for the run.
    const std::string failed = "aaa PubliController: Error leyendo los datos de la app: ";
    ENGINE_FAIL_IF(!answer.ok, engine().log(), failed + "no answer: " + answer.error);
    // leerRespuesta() returns a failure for unusable values and lets the JSON reader's exceptions
    // through. Both are gathered in `read`, so a single check below decides whether to go on.
    engine::Result<void> read;
    std::string detail;
    try {
        read = leerRespuesta(answer.body);
    } catch (const web::JsonError& e) {
        read = engine::fail(e.what());
        detail = e.detail();
    } catch (const std::exception& e) {
        // The JSON reader throws on a missing required member too.
        read = engine::fail(e.what());
    }
    if (!read) {
        engine().log().error(failed + read.error());
        // Where and why the text could not be read, apart from the written failure.
        if (!detail.empty()) engine().log().debug("aaa PubliController: " + detail);
        return;
    }
    // Comes after the orders have been applied, so adapters that ask for ads during their set-up
    // already find the configured waterfalls.
    inicializarControladoresRedes();
}

namespace {

// Keeps the order of the list, which for "orden_redes" is the order in which the networks are
// asked.
std::vector<std::string> texts(const web::JsonValue& v) {
    std::vector<std::string> out;
    for (const web::JsonValue& e : v.list()) out.emplace_back(e.text());
    return out;
}

// A list that is empty or holds just `nothing` stands for none.
template <class T>
std::vector<T> orNone(std::vector<T> list, const T& nothing) {
    // With 0 as `nothing`, a list of just 0 becomes empty, while 0 followed by 30 stays as it is.
    if (list.size() == 1 && list[0] == nothing) list.clear();
    return list;
}

// Accepts the text only if the whole of it is a number that fits an int: "728" passes, while
// "728a", "+728" and an empty text fail. The `what` part tells in the message which of the two
// sizes was wrong.
engine::Result<int> wholeNumber(const std::string& text, const std::string& what) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return engine::fail("\"resolucion_ubicacion\" " + what + " is no whole number: \"" + text + "\"");
    return value;
}

// Reads one placement. An absent "orden_redes" throws, an unusable size is returned as a failure,
// and the other members have defaults.
engine::Result<TaUbicacion> readPlacement(const web::JsonValue& o) {
    const std::string id = o.stringOr("id_ubicacion", "");
    const std::string tipo = o.stringOr("nombre_ubicacion", "");
    std::string resolucion = o.stringOr("resolucion_ubicacion", "0x0px");
    // "728x90px" and "728px x 90px" both become "728x90" before the split. The units have to go
    // first, because "px" itself contains the separator.
    for (std::size_t at; (at = resolucion.find("px")) != std::string::npos;) resolucion.erase(at, 2);
    std::erase(resolucion, ' ');
    const std::vector<std::string> size = split(resolucion, 'x');
    // More than two parts are accepted, and the first two are used.
    if (size.size() < 2) return engine::fail("\"resolucion_ubicacion\" of " + id + " gives no two numbers");
    const auto width = wholeNumber(size[0], "width");
    if (!width) return engine::fail(width.error());
    const auto heigth = wholeNumber(size[1], "height");
    if (!heigth) return engine::fail(heigth.error());
    std::vector<std::string> orden = orNone(texts(o.required("orden_redes")), std::string());
    return TaUbicacion(id, tipo, *width, *heigth, std::move(orden), o.stringOr("descripcion", ""),
                       o.boolOr("ignorarTiempos", false));
}

}  // namespace

// Reads the whole answer into the controller. Unusable placements are returned as failures,
// whereas required members that are absent reach the caller as exceptions.
engine::Result<void> PubliController::leerRespuesta(const std::string& body) {
    if (body.size() < 2) return engine::fail("the answer is too short to hold an object");
    // The object comes wrapped in one character at each end, which is cut off here: [{...}] is
    // parsed as {...}. The length check above keeps the subtraction from wrapping round.
    const web::LenientJson doc = web::LenientJson::parse(std::string_view(body).substr(1, body.size() - 2));
    const web::JsonValue root = doc.root();
    if (root.kind() != web::JsonValue::Kind::Object) return engine::fail("the answer holds no JSON object");
    root.intOr("id", 1);
    tiempoEntreInterstitials = root.intOr("tiempo_entre_inter", 60);
    root.stringOr("nombre", "tallora");
    std::vector<int> gaps;
    for (const web::JsonValue& g : root.required("tiempo_entre_inters").list()) gaps.push_back(g.asInt());
    // A list of just 0 means no list, and cargarInter() then uses the single gap read above.
    tiempos_entre_inters = orNone(std::move(gaps), 0);
    categories = orNone(texts(root.required("categories")), std::string());
    // Collected first and applied together afterwards, so a placement that cannot be read leaves
    // the default orders and placements as they are.
    std::vector<TaUbicacion> ubicaciones;
    for (const web::JsonValue& u : root.required("ubicaciones").list()) {
        auto placement = readPlacement(u);
        if (!placement) return engine::fail(placement.error());
        ubicaciones.push_back(std::move(*placement));
    }
    if (ubicaciones.empty()) return engine::fail("\"ubicaciones\" is empty");
    if (auto applied = asignarOrdenRedesEnUbicaciones(ubicaciones); !applied) return applied;
    engine().log().debug("aaa PubliController: Configuración leída: " + std::to_string(ubicaciones.size()) +
                         " ubicaciones");
    return {};
}

namespace {

// The waterfall orders and the placement table of one ad kind.
struct OrderAndPlacements {
    std::vector<std::vector<std::string>>* orden;
    std::vector<TaUbicacion>* ubicaciones;
};

}  // namespace

// Puts the configured placements over the defaults in two passes, orders first and placements
// second. The number in each placement picks the slot to replace. Should two placements name the
// same slot, the later one wins.
engine::Result<void> PubliController::asignarOrdenRedesEnUbicaciones(const std::vector<TaUbicacion>& ubicaciones) {
    // The tables for a placement's kind, compared without regard to case. Other kinds give
    // nothing, and both passes skip them.
    auto tablesOf = [this](const TaUbicacion& u) -> std::optional<OrderAndPlacements> {
        const std::string kind = AsciiCase::lower(u.tipo);
        if (kind == "banner") return OrderAndPlacements{&ordenBanners, &ubicacionesBanners};
        if (kind == "interstitial") return OrderAndPlacements{&ordenInters, &ubicacionesInters};
        if (kind == "incentivado") return OrderAndPlacements{&ordenIncentivados, &ubicacionesIncentivados};
        if (kind == "nativo") return OrderAndPlacements{&ordenNativos, &ubicacionesNativos};
        return std::nullopt;
    };
    // Checks the placement's number against both tables. With three banner defaults the numbers 0
    // to 2 are valid, and a 3 makes the whole answer fail, since the tables are not enlarged.
    auto numberIn = [](const TaUbicacion& u, const OrderAndPlacements& t) -> engine::Result<std::size_t> {
        const int n = u.getIndiceUbicacion();
        if (n < 0 || static_cast<std::size_t>(n) >= t.orden->size() ||
            static_cast<std::size_t>(n) >= t.ubicaciones->size())
            return engine::fail("the placement " + u.id + " is not among the " + std::to_string(t.orden->size()) +
                                " of its kind");
        return static_cast<std::size_t>(n);
    };
    for (const TaUbicacion& u : ubicaciones) {
        const auto t = tablesOf(u);
        if (!t) continue;
        const auto n = numberIn(u, *t);
        if (!n) return engine::fail(n.error());
        (*t->orden)[*n] = u.orden;
    }
    // Runs after each number of a known kind has passed its check, and the table sizes do not
    // change in between, so the result of numberIn() can be used here without testing it.
    for (const TaUbicacion& u : ubicaciones) {
        const auto t = tablesOf(u);
        if (!t) continue;
        (*t->ubicaciones)[*numberIn(u, *t)] = u;
        engine().log().debug("aaa PubliController: Ubicación aplicada: " + u.id + " (" + u.tipo + ")");
    }
    return {};
}

// Creates one slot for each authored adapter object and starts the adapters in that order. A
// failure is logged and the loop goes on, so one broken network does not hold back the others.
void PubliController::inicializarControladoresRedes() {
    // Makes the optional present, which the rest of the class and the inspector take as the sign
    // that a configuration was applied. The slots start empty.
    manejadoresRedes.emplace(controladoresRedes.size());
    for (std::size_t i = 0; i < controladoresRedes.size(); ++i) {
        if (const auto started = iniciarControladorRed(i); !started)
            engine().log().error(
                "aaa PubliController-110: Error en Controladores Redes, no se puede cargar el TaControladorRed. " +
                started.error());
    }
    // The popup lists the adapters just initialised; a fault in its scene data must not
    // be taken for a bad configuration answer.
    try {
        TaGDPRPopup::inicializarPopup(*this);
    } catch (const std::exception& e) {
        engine().log().error(std::string("aaa PubliController: Error preparando el popup GDPR: ") + e.what());
    }
}

// Fills slot `i` and starts its adapter. The slot stays empty when the entry names no object or
// the object carries no adapter.
engine::Result<void> PubliController::iniciarControladorRed(std::size_t i) {
    engine::GameObject* object = controladoresRedes[i].get();
    if (object == nullptr) return engine::fail("entry " + std::to_string(i) + " names no object");
    auto* adapter = object->getComponent<TaControladorRedParent>();
    if (adapter == nullptr) return engine::fail(object->name() + " carries no network adapter");
    (*manejadoresRedes)[i] = adapter;
    // The slot is already filled at this point, so an adapter that calls back into the controller
    // during its set-up can be found there.
    try {
        adapter->inicializar(*this);
    } catch (const std::exception& e) {
        return engine::fail(e.what());
    }
    engine().log().debug("aaa PubliController: Controlador de red inicializado: " + adapter->getRed());
    return {};
}

// Finds an adapter by network name without regard to case. The slots are compared in table order,
// and an empty one met before the match ends the search with an error and null. A network that is
// simply not in the table gives null with a debug line.
TaControladorRedParent* PubliController::getControladorRed(const std::string& red) {
    engine::Log& log = engine().log();
    log.debug("aaa PubliController-142: Obteniendo el controlador para la red: " + red);
    const std::string failed = "aaa PubliController-153: Error obteniendo el controlador para la red: ";
    ENGINE_FAIL_IF(!manejadoresRedes, log, failed + "the network adapters are not set up yet", nullptr);
    const std::string wanted = AsciiCase::lower(red);
    for (std::size_t i = 0; i < manejadoresRedes->size(); ++i) {
        TaControladorRedParent* adapter = (*manejadoresRedes)[i].get();
        ENGINE_FAIL_IF(adapter == nullptr, log,
                       failed + "entry " + std::to_string(i) + " of the adapter table is empty", nullptr);
        if (AsciiCase::lower(adapter->getRed()) == wanted) return adapter;
    }
    log.debug("aaa PubliController-123: No hay ningún manejador de red para " + red);
    return nullptr;
}

// Waterfalls ----------------------------------------------------------------------------

namespace {

// AdJournal recognises these texts by their exact wording and assigns steps and endings by them,
// so a change here needs the same change in its tables.
const PubliController::Cascada kBanner{&PubliController::indicesCascadaBanner,
                                       &PubliController::ordenBanners,
                                       "aaa: El banner ",
                                       "aaa: La cascada ha terminado sin poder cargar ningún banner",
                                       "aaa: Lanzando Banner ",
                                       "aaa: No hay controlador para la red ",
                                       &TaControladorRed::mostrarBanner,
                                       true};
// The scene rules for interstitials are applied in interEnEscena() when a scene loads, not at each
// step, so soloConBanners is false.
const PubliController::Cascada kInter{&PubliController::indicesCascadaInter,
                                      &PubliController::ordenInters,
                                      "aaa: El inter ",
                                      "aaa: La cascada ha terminado sin poder cargar ningún inter",
                                      "aaa: Lanzando Inter ",
                                      "No hay controlador para la red ",
                                      &TaControladorRed::mostrarInterstitial,
                                      false};
const PubliController::Cascada kIncentivado{&PubliController::indicesCascadaIncentivados,
                                            &PubliController::ordenIncentivados,
                                            "aaa: El incentivado ",
                                            "aaa: La cascada ha terminado sin poder cargar ningún incentivado",
                                            "aaa: Lanzando Incentivado ",
                                            "aaa: No hay controlador para la red ",
                                            &TaControladorRed::mostrarIncentivado,
                                            false};

bool inRange(const std::vector<int>& table, int i) { return i >= 0 && static_cast<std::size_t>(i) < table.size(); }

}  // namespace

// Asks the next network for placement `i`. An adapter may fail during its own call and ask to go
// on at once; such a request finds enCascada_ set, is queued and is run by the loop already
// active. A long waterfall therefore does not deepen the call stack. A failure that arrives later,
// outside a walk, starts a new one from the stored position.
void PubliController::siguienteEnCascada(const Cascada& kind, int i) {
    if (enCascada_) {
        pedidos_.push_back({&kind, i});
        return;
    }
    // Whatever an adapter throws ends the whole walk, as it would end nested calls.
    struct Walk {
        // Clears the flag and the queue on the way out, also when an adapter throws. If the flag
        // stayed set, later requests would be queued with no loop left to run them.
        PubliController& c;
        explicit Walk(PubliController& controller) : c(controller) { c.enCascada_ = true; }
        ~Walk() {
            c.enCascada_ = false;
            c.pedidos_.clear();
        }
    } walk(*this);
    // Last in, first out, with each step's requests pushed in reverse: the order of nested calls.
    std::vector<Paso> pendientes{{&kind, i}};
    while (!pendientes.empty()) {
        // Copied before the pop, which would leave a reference to the element dangling.
        const Paso paso = pendientes.back();
        pendientes.pop_back();
        pasoEnCascada(*paso.kind, paso.i);
        // If a step asks for B and then C, C is pushed first and B on top. B runs next, and
        // whatever B asks for runs before C.
        pendientes.insert(pendientes.end(), pedidos_.rbegin(), pedidos_.rend());
        pedidos_.clear();
    }
}

// Performs one step: takes the placement's next network and calls its adapter. It does not wait
// for a result; going on after a failure takes a further request.
void PubliController::pasoEnCascada(const Cascada& kind, int i) {
    engine::Log& log = engine().log();
    std::vector<int>& positions = *kind.positions;
    if (!inRange(positions, i)) {
        log.debug(kind.noExiste + std::to_string(i) + " que estás intentando cargar no existe.");
        return;
    }
    // Moved on before the adapter is called, so a request made during that call already refers to
    // the following network. For the order Admob, Unity the positions 0 and 1 ask those two, and 2
    // ends the waterfall.
    const int p = positions[static_cast<std::size_t>(i)]++;
    // A placement without a row in the order table gets an empty order and so ends at its first
    // step.
    const std::vector<std::string>& orden = row(this->*kind.orden, i);
    if (p < 0 || static_cast<std::size_t>(p) >= orden.size()) {
        log.debug(kind.terminada);
        return;
    }
    const std::string& key = orden[static_cast<std::size_t>(p)];
    TaControladorRedParent* adapter = getControladorRed(key);
    // The banner conditions are tested at the moment of each step, so a network that fails after a
    // scene change does not bring a banner into a scene that should have none.
    if (adapter != nullptr && (!kind.soloConBanners || (checkBanner() && !consentimientoPendiente()))) {
        log.debug(kind.lanzando + adapter->getRed());
        (adapter->*kind.mostrar)(i);
        return;
    }
    log.debug(kind.sinControlador + key);
}

// Goes on from the current position, whereas cargarBanner() starts again from the first network.
// The two methods below stand in the same relation to cargarInter() and mostrarIncentivado().
void PubliController::cargarSiguienteBanner(int indice_banner) { siguienteEnCascada(kBanner, indice_banner); }
void PubliController::cargarSiguienteInter(int indice_inter) { siguienteEnCascada(kInter, indice_inter); }
void PubliController::cargarSiguienteIncentivado(int indice_incentivado) {
    siguienteEnCascada(kIncentivado, indice_incentivado);
}

void PubliController::cargarBanner(int i) {
    engine().log().debug("aaa PubliController-290: Cargando Banner " + std::to_string(i));
    // A number outside the table is left alone here, and the step that follows logs it as not
    // existing.
    if (inRange(indicesCascadaBanner, i)) indicesCascadaBanner[static_cast<std::size_t>(i)] = 0;
    cargarSiguienteBanner(i);
}

void PubliController::mostrarIncentivado(int i) {
    engine().log().debug("aaa: Mostrando Incentivado " + std::to_string(i));
    // Back to the first network, because the position still stands where the previous request
    // stopped.
    if (inRange(indicesCascadaIncentivados, i)) indicesCascadaIncentivados[static_cast<std::size_t>(i)] = 0;
    contarIncentivadoComoInter();
    cargarSiguienteIncentivado(i);
    MyAnalytic::EventShowIncentivado();
}

// Does nothing unless the setting is on. It is called when a rewarded ad is requested and again
// when the reward is given, so the gap is measured from the later of the two.
void PubliController::contarIncentivadoComoInter() {
    if (engine().settings().flag(kIncentivadoComoInter)) tiempo_ultimo_inter = engine().clock().nowWholeSeconds();
}

bool PubliController::consentimientoPendiente() const {
    // No banner over the consent popup: it would cover the question it asks.
    return TaGDPRPopup::esta && TaGDPRPopup::esta->isShowing();
}

// Starts an interstitial's waterfall if enough time has passed since the last one. The gap comes
// from the list while the index points into it: with a list of 30, 90 and a single gap of 60,
// successive requests wait 30, then 90, then 60 seconds from there on.
void PubliController::cargarInter(int i) {
    engine().log().debug("aaa11: Cargando Inter " + std::to_string(i));
    if (!inRange(indicesCascadaInter, i) || static_cast<std::size_t>(i) >= ubicacionesInters.size()) {
        cargarSiguienteInter(i);  // logs that the placement does not exist
        return;
    }
    indicesCascadaInter[static_cast<std::size_t>(i)] = 0;
    const std::int64_t now = Time_now();
    // Placements that ignore the times neither wait for the gap nor restart it, and they use up no
    // entry of the list.
    if (!ubicacionesInters[static_cast<std::size_t>(i)].ignorarTiempos) {
        const bool fromList = indice_tiempos_entre_inters >= 0 &&
                              static_cast<std::size_t>(indice_tiempos_entre_inters) < tiempos_entre_inters.size();
        const std::int64_t gap = fromList ? tiempos_entre_inters[static_cast<std::size_t>(indice_tiempos_entre_inters)]
                                          : tiempoEntreInterstitials;
        // More than the gap has to pass: with a last time of 1000 and a gap of 30, a request at
        // 1030 is refused and one at 1031 goes through. A refused request leaves the time and the
        // index as they were.
        if (now - tiempo_ultimo_inter <= gap) return;
        if (fromList) ++indice_tiempos_entre_inters;
        // Counted when the request is let through, before a network has answered, so requests made
        // while an ad is still loading are held back too.
        tiempo_ultimo_inter = now;
    }
    cargarSiguienteInter(i);
}

// Asks for an interstitial under the usual rules, but puts the last time back afterwards, so that
// one requested this way does not delay the next regular one.
void PubliController::ClickMoreApps(int i) {
    const std::int64_t kept = tiempo_ultimo_inter;
    cargarInter(i);
    tiempo_ultimo_inter = kept;
}

std::int64_t PubliController::Time_now() {
    const std::int64_t now = engine().clock().nowWholeSeconds();
    engine().log().debug("aaa Tiempo desde ultimo inter: " + std::to_string(now - tiempo_ultimo_inter));
    return now;
}

// True if the current scene is in the comma-separated list. Names are compared exactly, including
// case.
bool PubliController::checkBanner() {
    engine::Log& log = engine().log();
    const std::string& scene = engine().sceneName();
    log.debug("auxConBanner sceneName " + scene);
    for (const std::string& part : split(escenasConBanners, ',')) {
        log.debug("auxConBanner " + part);
        if (part == scene) return true;
    }
    return false;
}

void PubliController::cargarIncentivado() {
    // Cleared before the adapters are asked: one that reports at once sets it to 1 through
    // IncentivadoCargado(), and clearing it after the loop would wipe that out.
    engine().prefs().setInt(PrefKeys::kIncentivadoCargado, 0);
    engine().prefs().flush();
    engine().log().debug("aaa PubliController-82: cargarIncentivado() ");
    // Counts over the authored objects, not the adapter table, so that each network gets its error
    // line even when the table has not been set up. A failure does not keep the next network from
    // loading.
    for (std::size_t i = 0; i < controladoresRedes.size(); ++i) {
        if (const auto loading = cargarIncentivadoEn(i); !loading)
            engine().log().error(
                "aaa PubliController-91: Error en Controladores Redes, no se puede cargar el Incentivado. " +
                loading.error() + "con la red num " + std::to_string(i));
    }
}

// The messages written here end with a space because the caller appends the network's number
// directly.
engine::Result<void> PubliController::cargarIncentivadoEn(std::size_t i) {
    if (!manejadoresRedes) return engine::fail("the network adapters are not set up yet. ");
    if (i >= manejadoresRedes->size()) return engine::fail("no adapter at this position. ");
    TaControladorRedParent* adapter = (*manejadoresRedes)[i].get();
    if (adapter == nullptr) return engine::fail("no adapter at this position. ");
    // The adapter reports at once, and a subscriber of that report may throw.
    try {
        adapter->cargarIncentivado();
    } catch (const std::exception& e) {
        return engine::fail(e.what());
    }
    return {};
}

void PubliController::OcultarBanners() {
    // Before a configuration has been applied there are no adapters, hence no banner to hide.
    if (!manejadoresRedes) return;
    // The first failure ends the pass; the scene rules still run.
    const std::string failed = "aaa PubliController: Error ocultando banners: ";
    for (const auto& adapter : *manejadoresRedes) {
        ENGINE_FAIL_IF(!adapter, engine().log(), failed + "an entry of the adapter table is empty");
        try {
            adapter->ocultarBanner();
        } catch (const std::exception& e) {
            engine().log().error(failed + e.what());
            return;
        }
    }
}

// Applies the scene rules after each load: hides the old banner, shows one where the scene is
// listed, asks for an interstitial where allowed and repeats the news of a waiting rewarded ad.
void PubliController::escenaCargada(const std::string& sceneName) {
    // Comes first, since hiding after the loop would remove the banner just requested.
    OcultarBanners();
    for (const std::string& part : split(escenasConBanners, ','))
        if (part == sceneName) cargarBanner(0);
    if (interEnEscena(sceneName)) cargarInter(0);
    // An ad loaded earlier is announced again for subscribers that missed the first report. The
    // copy keeps the argument steady if a handler causes a new report that replaces `iea`.
    if (engine().prefs().getInt(PrefKeys::kIncentivadoCargado, 0) == 1) {
        const IncentivadoEventArgs announced = iea;
        OnIncentivadoCargado.raise(this, announced);
    }
}

// Tells whether this scene load may bring an interstitial. Scenes in escenasSinInters never do;
// elsewhere one is allowed at any load or, with the setting on, just after a level has ended.
bool PubliController::interEnEscena(const std::string& sceneName) {
    // Read and cleared before the early return, so a level's end counts for the very next scene
    // load and is not carried over to a later one.
    const bool finDeNivel = std::exchange(levelEnded_, false);
    const std::vector<std::string> sinInters = split(escenasSinInters, ',');
    if (std::find(sinInters.begin(), sinInters.end(), sceneName) != sinInters.end()) return false;
    return finDeNivel || !engine().settings().flag(kSoloAlFinDeNivel);
}

// Reports of the adapters -------------------------------------------------------------

void PubliController::InterstitialOpened(const std::string& red) {
    // Counted when a network reports an opening, not in cargarInter(), whose waterfall may end
    // without an ad.
    MyAnalytic::EventShowInter();
    engine().log().debug("aaa PubliController-94: Interstitial Abierto: " + red);
    raiseGuarded(OnInterstitialOpened, red);
}

void PubliController::InterstitialCerrado(const std::string& red) { raiseGuarded(OnInterstitialClosed, red); }

void PubliController::IncentivadoCargado(const std::string& red) {
    // escenaCargada() reads this flag to repeat the announcement in later scenes;
    // cargarIncentivado() sets it back to 0.
    engine().prefs().setInt(PrefKeys::kIncentivadoCargado, 1);
    engine().prefs().flush();
    engine().log().debug("aaa PubliController-98: Incentivado Cargado: " + red);
    IncentivadoEventArgs announced;
    announced.setRed(red);
    // Kept for that repetition, which has no report of its own to take the network's name from.
    iea = announced;
    // Subscribers get their own copy: one of them may cause a further report that
    // replaces `iea` while the later subscribers are still to be called.
    OnIncentivadoCargado.raise(this, announced);
}

void PubliController::RecompensaIncentivado(const std::string& red) {
    // The video has just ended: the next interstitial waits a whole gap after it.
    contarIncentivadoComoInter();
    IncentivadoEventArgs args;
    args.setRed(red);
    DarRecompensaIncentivado.raise(this, args);
    // AdJournal takes this line as the reward event; it is written once the subscribers have
    // returned.
    engine().log().debug("aaa PubliController-88: Dar recompensa: " + red);
}

// Raises an interstitial event without letting a subscriber's exception into the adapter that
// reported it. The exception still ends the raise, so subscribers after the throwing one are not
// called for this report.
void PubliController::raiseGuarded(AdEvent<InterstitialEventArgs>& event, const std::string& red) {
    InterstitialEventArgs args;
    args.setRed(red);
    try {
        event.raise(this, args);
    } catch (const std::exception&) {
        // Dropped by design: the report returns normally to the adapter.
    }
}

// Static and tolerant of an absent controller, because a subscriber may be destroyed after the
// controller itself. It takes one registration off each event and does nothing on events where the
// subscriber has none; a component that subscribed twice to an event needs a second call.
void PubliController::unsubscribe(engine::Component& subscriber) {
    PubliController* ads = publiController.get();
    if (ads == nullptr) return;
    ads->OnIncentivadoCargado.remove(subscriber);
    ads->DarRecompensaIncentivado.remove(subscriber);
    ads->OnInterstitialOpened.remove(subscriber);
    ads->OnInterstitialClosed.remove(subscriber);
}
