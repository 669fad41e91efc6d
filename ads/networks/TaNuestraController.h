#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/TaControladorRedParent.h"
#include "ads/networks/BuiltInPages.h"
#include "ads/networks/TaCampanya.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace engine {
class Random;
}

namespace web {
class JsonValue;
class WebViewObject;
struct HttpResponse;
class UrlBuilder;
}  // namespace web

class PubliController;

// The ad library's own network ("Nuestra"): campaigns fetched from the mediation server,
// shown as web pages in in-app web views (a banner strip at the bottom, full-screen
// interstitial and rewarded pages with close buttons), default pages when there is no
// campaign to show, and any other page (privacy policies) on request. It never hands a
// request on to the next network of a waterfall.
//
// Its object has three containers, by position: 0 the interstitial frame (child 0 holds the
// page views, child 1 the close button), 1 the banner strip, 2 the rewarded frame (child 1
// the close button, whose child 1 is the countdown).
class TaNuestraController : public TaControladorRedParent {
public:
    static constexpr int kCuentaAtras = 15;

    static inline bool inicializado = false;
    // The adapter started last; other parts show pages through it.
    static inline engine::Ref<TaNuestraController> esta;

    engine::Ref<web::WebViewObject> webViewInter;
    engine::Ref<web::WebViewObject> webViewBanner;
    engine::Ref<web::WebViewObject> webViewIncentivado;
    engine::Ref<engine::GameObject> botonCerrarInterstitial;
    engine::Ref<engine::GameObject> botonCerrarIncentivado;
    engine::Ref<engine::GameObject> contador;
    engine::Ref<engine::Text> contadorIncentivadoTexto;
    engine::Ref<PubliController> iac;
    std::optional<std::vector<std::optional<TaCampanya>>> campanyas;
    int indiceCampanya = 0;
    std::int64_t incentivadoBloqueadoHasta = 0;

    void inicializar(PubliController& controller) override;
    bool isIncentivadoListo(int indice) override;
    void mostrarBanner(int indice) override;
    void mostrarIncentivado(int indice) override;
    void mostrarInterstitial(int indice) override;
    void ocultarBanner() override;
    void cargarIncentivado() override;

    // Shows any page in the interstitial frame.
    void mostrarURL(const std::string& url_externo);
    // Opens the address in the device's browser, past the parental gate.
    void linkDirectoAURL(const std::string& url_externo);
    static void linkDIrectoAURLEstatico(const std::string& url_externo);
    void clickCerrarInter();
    void clickCerrarIncentivado();
    bool isIncentivadoOpen() const;
    void ajustarBotonCerrar();
    void solicitarCampanyas();

    // The campaign answer: no list for no root or an empty one; otherwise a list as long as
    // the root, filled in order until the first entry without resources.
    static std::optional<std::vector<std::optional<TaCampanya>>> GetCampanyasFromJson(
        const std::optional<web::JsonValue>& root);
    static std::optional<std::vector<TaRecurso>> GetRecursosFromJson(const std::optional<web::JsonValue>& node);

    // Back to a fresh run (a new session, tests).
    static void resetClassState();

    static void describe(engine::TypeBuilder<TaNuestraController>& t);

protected:
    void created() override;
    void started() override;
    void frame() override;

private:
    struct Pagina;
    static const Pagina kBanner;
    static const Pagina kInter;
    static const Pagina kIncentivado;

    // The resource the campaign walk settled on, if any, and the campaign it came from.
    struct CampaignPick {
        std::optional<TaRecurso> recurso;
        std::string campanya;
        int idApp = -1;
        // The app's own default page, not a campaign's: without a page server it is the
        // built-in copy.
        bool propia = false;
    };

    enum class Tipo { Banner, Inter, Incentivado };

    CampaignPick recorrerCampanyas(std::optional<TaRecurso> (TaCampanya::*tipo)(engine::Random&) const);
    // A page's message: "close" closes an interstitial or a finished rewarded page, "store
    // ADDRESS" opens a store page past the parental gate; the rest is only logged.
    void ordenDePagina(const Pagina& pagina, web::WebViewObject& vista, const std::string& mensaje);
    // A link the user followed out of the page's site: opened in the device's browser, past
    // the parental gate.
    void followLinkOut(web::WebViewObject& vista, const std::string& direccion);
    // Hides the page while the parental gate asks, opens the address in the device's browser
    // for a grown-up, and shows the page again either way.
    void openForAGrownUp(web::WebViewObject& vista, const std::string& direccion);
    web::WebViewObject& openPage(const Pagina& pagina, const std::string& direccion, std::string incorporada);
    void cargarDireccion(web::WebViewObject& view, const std::string& direccion);
    // None when the resource's url is no http(s) address.
    std::optional<std::string> direccionRecurso(const CampaignPick& eleccion,
                                                const std::optional<std::string>& ubicacion) const;
    std::string direccionPorDefecto(const char* pagina, const std::optional<std::string>& ubicacion) const;
    std::optional<std::string> conParametros(const std::string& base, bool propia,
                                             const std::function<void(web::UrlBuilder&)>& parametros) const;
    std::string paginaDelServidor(const std::string& ruta) const;
    engine::GameObject& contenedor(std::size_t i) const;
    void leerCampanyas(const web::HttpResponse& respuesta);
    int idAppEnPosicion() const;
    BuiltInPages paginas() const;

    std::string pais() const;
    std::string idioma() const;
    std::vector<std::string> categorias() const;
    // The id of placement `indice` of the kind; none when it is no placement of the table.
    std::optional<std::string> idUbicacion(Tipo tipo, int indice) const;
    std::int64_t ahora() const;
    std::string numeroApp() const;
    std::string versionApp() const;
    std::string idDispositivo() const;
};
