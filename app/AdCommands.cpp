/*
 * Lets a script shape what surrounds the ad library and read the library's state back as text. The
 * http commands work on the engine's client: a route or a prepared answer has to be in place
 * before the game sends the request, and `http wait` then lets the answers come in. The device
 * commands write to the Java bridge's class-wide state, not to anything held by this object.
 * `print ads` reads the controller's tables, partly static and partly its own fields, and changes
 * none of them.
 */
#include "app/AdCommands.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "ads/mediation/AdInspector.h"
#include "ads/mediation/AdJournal.h"
#include "ads/mediation/PubliController.h"
#include "ads/mediation/TaControladorRedParent.h"
#include "app/GameSession.h"
#include "app/ScriptContext.h"
#include "app/ScriptError.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/core/Engine.h"
#include "platform/web/HttpClient.h"

namespace {

// Every key as held, empty ones included: ["", "Admob"] shows as "-Admob".
std::string joined(const std::vector<std::string>& keys, const char* separator) {
    // Keeps an empty list apart from a list holding one empty key, which gives an empty text.
    if (keys.empty()) return "none";
    std::string out;
    for (std::size_t i = 0; i < keys.size(); ++i) out += (i == 0 ? "" : separator) + keys[i];
    return out;
}

// [0, 2, 1] gives "0 2 1". An empty `out` marks the first value reliably because `to_string` never
// returns an empty text.
std::string numbers(const std::vector<int>& values) {
    std::string out;
    for (const int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out.empty() ? "none" : out;
}

}  // namespace

void AdCommands::addTo(CommandTable& t) {
    t.add("http route", "PREFIX URL", [this](const Args& a) { route(a); });
    t.add("http answer", "PATH FILE", [this](const Args& a) { answer(a, false); });
    t.add("http fail", "PATH TEXT", [this](const Args& a) { answer(a, true); });
    t.add("http wait", "[paused]", [this](const Args& a) { wait(a); });
    t.add("device profile", "FIELD VALUE", [this](const Args& a) { profile(a); });
    // Captures nothing because the bridge is reached through its class. Without TEXT the failure
    // reads as a Java exception: for a CALL named `foo`, "java.lang.RuntimeException: foo failed".
    t.add("device fail", "CALL [TEXT]", [](const Args& a) {
        android::JavaBridge::failAt(a[0], a.size() > 1 ? a[1] : "java.lang.RuntimeException: " + a[0] + " failed");
    });
    t.add("device pass", "CALL", [](const Args& a) { android::JavaBridge::failAt(a[0], ""); });
    t.add("print ads", "placements|waterfalls|cascades|pacing|adapters|inspector",
          [this](const Args& a) { printAds(a); });
}

// Real requests take real time, which headless frames do not: frames run until none is in
// flight, for at most kWaitSeconds. Paused, no frame runs: the client alone is pumped, so the
// answers arrive between two frames, as a quick server's do on a device.
void AdCommands::wait(const Args& a) {
    const bool paused = !a.empty();
    // Any other word is refused; otherwise a misspelt "paused" would quietly run frames.
    if (paused && a[0] != "paused") throw ScriptError::unrunnable("http wait takes nothing or paused");
    web::HttpClient& http = web::HttpClient::of(context_.engine());
    // A steady clock measures real time and is untouched by changes to the system time or by the
    // script's own clock commands.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
    // With nothing in flight this returns at once, without a frame. Requests that a frame starts
    // during the wait are waited for too, under the same deadline.
    while (http.inFlight() > 0) {
        // Tested between rounds, so one long frame can overrun the limit. Running out of time is
        // reported as `failed`, while a wrong argument is `unrunnable`.
        if (std::chrono::steady_clock::now() > end)
            throw ScriptError::failed("http wait: requests still in flight after " + std::to_string(kWaitSeconds) +
                                      " s");
        if (paused)
            http.pump();
        else
            context_.session().step();
        // Gives the network time to work instead of spinning. At 1 ms or more a round, the 20 s
        // limit allows about 20,000 frames at most.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void AdCommands::route(const Args& a) { web::HttpClient::of(context_.engine()).route(a[0], a[1]); }

// For a failure only the error text is set and the other fields keep their defaults; otherwise the
// file's content becomes the body of an answer with status 200.
void AdCommands::answer(const Args& a, bool fail) {
    web::HttpResponse canned;
    if (fail) {
        canned.error = a[1];
    } else {
        // The file is read now, not when the request comes: a missing file fails at this command,
        // and later changes to it have no effect. Binary mode keeps its bytes as they are.
        std::ifstream in(a[1], std::ios::binary);
        if (!in) throw ScriptError::unrunnable("cannot read the answer file " + a[1]);
        std::stringstream body;
        body << in.rdbuf();
        canned = web::HttpResponse{true, 200, body.str(), ""};
    }
    web::HttpClient::of(context_.engine()).answerNext(a[0], std::move(canned));
}

void AdCommands::profile(const Args& a) {
    android::DeviceProfile& p = android::JavaBridge::profile();
    // Picks the address of the member, so one assignment at the end serves every field. Names must
    // match exactly; a new field needs an entry here and in the error text below.
    std::string* field = a[0] == "country"           ? &p.country
                         : a[0] == "language"        ? &p.language
                         : a[0] == "displayLanguage" ? &p.displayLanguage
                         : a[0] == "androidId"       ? &p.androidId
                         : a[0] == "productName"     ? &p.productName
                                                     : nullptr;
    if (field == nullptr)
        throw ScriptError::unrunnable(
            "device profile has country, language, displayLanguage, androidId and "
            "productName, not " +
            a[0]);
    *field = a[1];
}

void AdCommands::printAds(const Args& a) {
    PubliController* c = PubliController::publiController.get();
    // Tested before the word is looked at, so `inspector` and `adapters` also need a live
    // controller, although neither reads its fields.
    if (c == nullptr) throw ScriptError::unrunnable("there is no PubliController");
    const std::string& what = a[0];
    if (what == "inspector") {
        for (const std::string& line : AdInspector::lines(context_.engine(), AdJournal::instance()))
            context_.print("inspector " + line);
        return;
    }
    // Holds references and a pointer, so building the rows copies no table; they are meant for
    // this call only. A null `cascade` marks a kind that has no cascade indices, as the native ads
    // do.
    struct Kind {
        const char* name;
        const std::vector<TaUbicacion>& placements;
        const std::vector<std::vector<std::string>>& orden;
        const std::vector<int>* cascade;
    };
    const Kind kinds[] = {
        {"banner", PubliController::ubicacionesBanners, c->ordenBanners, &PubliController::indicesCascadaBanner},
        {"interstitial", PubliController::ubicacionesInters, c->ordenInters, &PubliController::indicesCascadaInter},
        {"incentivado", PubliController::ubicacionesIncentivados, c->ordenIncentivados,
         &PubliController::indicesCascadaIncentivados},
        {"nativo", PubliController::ubicacionesNativos, c->ordenNativos, nullptr}};
    if (what == "pacing") {
        context_.print("ads pacing tiempo_ultimo_inter=" + std::to_string(PubliController::tiempo_ultimo_inter) +
                       " tiempoEntreInterstitials=" + std::to_string(c->tiempoEntreInterstitials) +
                       " tiempos_entre_inters=" + numbers(c->tiempos_entre_inters) +
                       " indice_tiempos_entre_inters=" + std::to_string(c->indice_tiempos_entre_inters));
        return;
    }
    if (what == "adapters") {
        // An unset list prints "none", while a list that is set but empty prints nothing.
        if (!PubliController::manejadoresRedes) {
            context_.print("ads adapters none");
            return;
        }
        for (std::size_t i = 0; i < PubliController::manejadoresRedes->size(); ++i) {
            // A slot can be empty. It is still printed, so the numbers shown remain the real
            // positions in the list.
            const auto& adapter = (*PubliController::manejadoresRedes)[i];
            context_.print("ads adapter " + std::to_string(i) + " " + (adapter ? adapter->getRed() : "empty"));
        }
        return;
    }
    // Checked ahead of the loop, so an unknown word fails before anything is printed.
    if (what != "placements" && what != "waterfalls" && what != "cascades")
        throw ScriptError::unrunnable(
            "print ads takes placements, waterfalls, cascades, pacing, adapters or inspector");
    for (const Kind& k : kinds) {
        if (what == "cascades") {
            if (k.cascade != nullptr) context_.print(std::string("ads cascade ") + k.name + " " + numbers(*k.cascade));
            continue;
        }
        // Runs to the end of the longer list. With 3 placements and 2 waterfalls, `waterfalls`
        // prints rows 0 to 2, the last as "none"; a waterfall that exists but is empty reads
        // "none" as well.
        for (std::size_t i = 0; i < k.placements.size() || i < k.orden.size(); ++i) {
            if (what == "waterfalls") {
                context_.print(std::string("ads waterfall ") + k.name + " " + std::to_string(i) + " " +
                               (i < k.orden.size() ? joined(k.orden[i], "-") : "none"));
                continue;
            }
            // Reached when there are more waterfalls than placements: the surplus rows have no
            // placement to print.
            if (i >= k.placements.size()) continue;
            const TaUbicacion& u = k.placements[i];
            // The order printed here is the placement's own, whereas `waterfalls` prints the
            // controller's lists, so the two outputs can be compared.
            context_.print(std::string("ads placement ") + k.name + " " + std::to_string(i) + " id=" + u.id +
                           " tipo=" + u.tipo + " size=" + std::to_string(u.width) + "x" + std::to_string(u.heigth) +
                           " orden=" + joined(u.orden, "-") +
                           " ignorarTiempos=" + (u.ignorarTiempos ? "true" : "false"));
        }
    }
}
