// Any answer to the configuration request: the mediation controller reads it as far as it
// goes and then plays on (its waterfalls run), never crashing or hanging; the placement
// tables keep the length the scene gave them; either the adapters are initialised or the
// error is logged; and reading changes the saved state neither in memory nor on disk.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "ads/mediation/MediationTypes.h"
#include "ads/mediation/PubliController.h"
#include "app/SystemTypes.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/sdk/AppEvents.h"
#include "platform/web/HttpClient.h"
#include "tests/fuzz/FuzzScratch.h"
#include "tests/support/TestAdapter.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A saved state with a little of everything, written once; each input starts from it.
const std::string& savedState(const fs::path& file) {
    static const std::string bytes = [&] {
        engine::Log log;
        engine::PreferenceStore store(log);
        store.open(file);
        store.setInt("level", 12);
        store.setInt("coins", 340);
        store.setInt("INCENTIVADO_CARGADO", 0);
        store.setString("GDPR_Aceptado", "true");
        if (!store.flush()) fuzzFailure("the seed state could not be saved");
        return contents(file);
    }();
    return bytes;
}

// An error line of the controller's own: the answer's texts show in other lines, and may
// hold the same words.
bool loggedError(engine::Engine& e, std::string_view start) {
    for (const auto& line : e.log().captured())
        if (line.level == engine::LogLevel::Error && line.text.starts_with(start)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzScratch scratch("config");
    const fs::path prefs = scratch.dir() / "prefs.json";
    const std::string& before = savedState(prefs);
    FuzzScratch::write(prefs, before);
    PubliController::resetClassState();
    android::JavaBridge::reset();
    sdk::AppEvents::reset();

    engine::Engine::Options options;
    options.contentDir = scratch.dir();
    options.seeded = true;
    engine::Engine e(options);
    registerSystemTypes(e.types());
    if (const auto loaded = e.settings().loadText(R"({"mediation.host": "https://mediation.test/"})", "fuzz"); !loaded)
        fuzzFailure(loaded.error());
    e.prefs().open(prefs);
    const auto entries = e.prefs().entries();

    const std::string body(reinterpret_cast<const char*>(data), size);
    web::HttpClient::of(e).answerNext("get_app_cliente", web::HttpResponse{true, 200, body, ""});
    PubliController& c = e.createObject("PubliController").addComponent<PubliController>();
    c.ordenPorDefectoBanners = {"Admob-Nuestra"};
    c.ordenPorDefectoInters = {"Admob-Nuestra", "Nuestra"};
    c.ordenPorDefectoIncentivados = {"Admob"};
    c.escenasConBanners = "";
    for (const char* key : {"Admob", "Nuestra"}) {
        engine::GameObject& a = e.createObject(key);
        a.addComponent<TestAdapter>().setKey(key);
        c.controladoresRedes.emplace_back(&a);
    }
    e.stepFrames(2, 1.0f / 60.0f);

    if (PubliController::manejadoresRedes.has_value() ==
        loggedError(e, "aaa PubliController: Error leyendo los datos de la app: "))
        fuzzFailure("the answer was both applied and refused, or neither");
    if (PubliController::ubicacionesBanners.size() != 1 || PubliController::ubicacionesInters.size() != 2 ||
        PubliController::ubicacionesIncentivados.size() != 1 || PubliController::ubicacionesNativos.size() != 1 ||
        c.ordenBanners.size() != 1 || c.ordenInters.size() != 2 || c.ordenIncentivados.size() != 1 ||
        c.ordenNativos.size() != 1)
        fuzzFailure("a placement table changed its length");

    if (e.prefs().entries() != entries) fuzzFailure("reading the answer changed the saved state");
    if (contents(prefs) != before) fuzzFailure("reading the answer wrote the store file");

    // The game plays on with whatever was read: every waterfall runs over its placements.
    c.cargarBanner(0);
    c.cargarInter(0);
    c.ClickMoreApps(1);
    c.mostrarIncentivado(0);
    c.cargarIncentivado();
    e.stepFrames(1, 1.0f / 60.0f);
    return 0;
}
