#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/AdEvent.h"
#include "ads/mediation/IncentivadoEventArgs.h"
#include "ads/mediation/InterstitialEventArgs.h"
#include "ads/mediation/TaUbicacion.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Result.h"
#include "platform/engine/data/TypeRegistryFwd.h"

class TaControladorRedParent;
namespace engine {
class Log;
}
namespace web {
struct HttpResponse;
class JsonValue;
}  // namespace web

// The ad-mediation controller: one instance for the whole run. It starts from the
// mediation server's configuration, runs the waterfalls of every placement over the
// network adapters, paces interstitials and applies the per-scene rules. Adapters report
// to it with their network key; game screens hear about ads only through its four events,
// whose sender is always the controller.
class PubliController : public engine::Behaviour {
public:
    static inline engine::Ref<PubliController> publiController;

    // Settings from the scene. The app's number and version come from the build settings
    // "app.number" and "app.version" when the controller is created.
    int idApp = 0;
    std::string versionApp = "1";
    // One waterfall per placement, network keys joined by "-"; the lengths fix how many
    // placements of each kind exist for the whole run.
    std::vector<std::string> ordenPorDefectoBanners{"Admob-Nuestra"};
    std::vector<std::string> ordenPorDefectoInters{"Admob-Nuestra"};
    std::vector<std::string> ordenPorDefectoIncentivados{"Admob-Nuestra"};
    std::vector<std::string> ordenPorDefectoNativos{"Admob-Nuestra"};
    int tiempoEntreInterstitials = 60;
    std::string escenasConBanners = "Main,Scene2";
    std::string escenasSinInters = "Splash,Juego";
    // The adapter list: each object carries one network adapter.
    std::vector<engine::Ref<engine::GameObject>> controladoresRedes;

    // Waterfall order of each placement, per kind (an empty row: no waterfall).
    std::vector<std::vector<std::string>> ordenBanners, ordenInters, ordenIncentivados, ordenNativos;
    // Gaps before the first, second, ... paced interstitial; empty: none.
    std::vector<int> tiempos_entre_inters;
    int indice_tiempos_entre_inters = 0;
    // Sent with the in-house network's campaign request; empty: none.
    std::vector<std::string> categories;

    // Class-wide state, read by adapters through the class.
    static inline bool inicializado = false;
    static inline std::string pais = "00";
    static inline std::string idioma = "00";
    static inline std::vector<TaUbicacion> ubicacionesBanners, ubicacionesInters, ubicacionesIncentivados,
        ubicacionesNativos;
    // The adapter table, in the order of the adapter list; none until the configuration
    // has been applied.
    static inline std::optional<std::vector<engine::Ref<TaControladorRedParent>>> manejadoresRedes;
    static inline std::vector<int> indicesCascadaBanner, indicesCascadaInter, indicesCascadaIncentivados;
    // Seconds since 1970 UTC, kept in 64 bits so that pacing goes on working after 2038.
    static inline std::int64_t tiempo_ultimo_inter = 0;

    // A rewarded ad is ready on some network: a rewarded button may be offered.
    AdEvent<IncentivadoEventArgs> OnIncentivadoCargado;
    // The user has earned the reward of the rewarded ad just shown.
    AdEvent<IncentivadoEventArgs> DarRecompensaIncentivado;
    AdEvent<InterstitialEventArgs> OnInterstitialOpened;
    // The interstitial (or the page shown in its place) is gone: the game may resume.
    AdEvent<InterstitialEventArgs> OnInterstitialClosed;
    // Ends every subscription `subscriber` holds on the live controller's four events
    // (nothing when there is no controller); a screen calls it when it is destroyed.
    static void unsubscribe(engine::Component& subscriber);

    // The last announcement of a loaded rewarded ad, kept to announce it again later.
    IncentivadoEventArgs iea;

    // Reports of the adapters, each with the reporting network's key.
    void InterstitialOpened(const std::string& red);
    void InterstitialCerrado(const std::string& red);
    void IncentivadoCargado(const std::string& red);
    void RecompensaIncentivado(const std::string& red);

    // Waterfalls: start one, or go on with the next network of a placement.
    void cargarBanner(int i);
    void cargarInter(int i);
    void mostrarInter(int i) { cargarInter(i); }
    void mostrarIncentivado(int i);
    void cargarSiguienteBanner(int indice_banner);
    void cargarSiguienteInter(int indice_inter);
    void cargarSiguienteIncentivado(int indice_incentivado);
    // An interstitial that does not move the pacing clock.
    void ClickMoreApps(int i);
    void cargarIncentivado();
    void OcultarBanners();
    bool checkBanner();
    // Seconds since 1970-01-01 00:00 UTC.
    std::int64_t Time_now();
    // The level manager leaves a level for the next one or a retry: with the build setting
    // "ads.interstitialsOnlyAtLevelEnds", only the scene load that follows offers an interstitial.
    void levelEnded() { levelEnded_ = true; }

    // Start-up.
    void leerDatosApp();
    void aplicarDatosApp(const web::HttpResponse& answer);
    static std::vector<std::string> dividirRedes(const std::string& redesRaw);
    static std::string getPaisAndroid(engine::Log& log);
    static std::string getIdiomaAndroid(engine::Log& log);
    void inicializarControladoresRedes();
    // Takes the adapter of entry i into the table and starts it.
    engine::Result<void> iniciarControladorRed(std::size_t i);
    engine::Result<void> cargarIncentivadoEn(std::size_t i);
    TaControladorRedParent* getControladorRed(const std::string& red);

    // Back to a fresh process (a new run, tests).
    static void resetClassState();

    static void describe(engine::TypeBuilder<PubliController>& t);

    // What sets the three waterfalls apart (their tables, texts and adapter call).
    struct Cascada;

protected:
    void created() override;
    void started() override;

private:
    struct Paso {
        const Cascada* kind;
        int i;
    };

    // Runs the step and every step an adapter asks for while it runs, one after the other:
    // a network that cannot serve hands over inside its call, and a long waterfall must not
    // grow the stack with it.
    void siguienteEnCascada(const Cascada& kind, int i);
    void pasoEnCascada(const Cascada& kind, int i);
    void inicializarVariablesPorDefecto();
    engine::Result<void> leerRespuesta(const std::string& body);
    engine::Result<void> asignarOrdenRedesEnUbicaciones(const std::vector<TaUbicacion>& ubicaciones);
    void escenaCargada(const std::string& sceneName);
    // A failing subscriber must not break the adapter that reported the interstitial.
    void raiseGuarded(AdEvent<InterstitialEventArgs>& event, const std::string& red);
    // The fair-pacing build settings (each off keeps the written rules): interstitials only
    // after a level end; a rewarded ad counts as the last interstitial; the pacing clock
    // starts with the run, so the first interstitial waits a whole gap too.
    bool interEnEscena(const std::string& sceneName);
    void contarIncentivadoComoInter();
    bool consentimientoPendiente() const;

    bool levelEnded_ = false;

    // Steps asked for during the running step; none outside a walk.
    std::vector<Paso> pedidos_;
    bool enCascada_ = false;
};
