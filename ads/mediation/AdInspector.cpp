/*
 * Turns the current mediation state into text lines, one fact to a line. lines() calls the add
 * functions in a fixed order and each appends to the same vector, so the order of calls is the
 * order on screen. Placements, pacing and adapters are read from PubliController, while requests,
 * answers and errors come from AdJournal. The two sources are matched by kind name and placement
 * number, and for adapters by network name. An absent controller, adapter table or request
 * shortens the report or gives a line of its own; it is not an error.
 */
#include "ads/mediation/AdInspector.h"

#include <cstdio>

#include "ads/mediation/AdJournal.h"
#include "ads/mediation/PubliController.h"
#include "ads/mediation/TaControladorRedParent.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/store/PreferenceStore.h"
#include "progress/PrefKeys.h"

namespace {

// Joins the parts with the separator between them: "Admob" and "Unity" with "-" give
// "Admob-Unity". The separator is left out while the result is still empty, and a result that
// stays empty is replaced by `none`.
std::string joined(const std::vector<std::string>& parts, const char* separator, const char* none) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : separator) + p;
    return out.empty() ? none : out;
}

// The name is printed and is also the key of AdJournal's requests, so it has to equal the kind
// strings used there. The placements are held by reference, which is enough because the tables are
// static members of the controller.
struct Kind {
    const char* name;
    const std::vector<TaUbicacion>& placements;
};

void addConfig(std::vector<std::string>& out, engine::Engine& e, const AdJournal& j) {
    const AdJournal::Config& c = j.config();
    // The adapter table is set up after a configuration has been applied, so its presence proves a
    // read configuration even when the journal was cleared or attached too late to see the log
    // line.
    const bool read = c.read || PubliController::manejadoresRedes.has_value();
    std::string line = std::string("config read=") + (read ? "yes" : "no") +
                       " host=" + e.settings().text("mediation.host", "none") +
                       " at=" + (c.answered ? AdInspector::clockText(c.at) : "never");
    line += " error=" + (c.error.empty() ? std::string("none") : c.error);
    out.push_back(line);
}

void addPlacements(std::vector<std::string>& out, const AdJournal& j) {
    // The journal has no request lines for "nativo", so native placements show their table entry
    // without steps.
    const Kind kinds[] = {{"banner", PubliController::ubicacionesBanners},
                          {"interstitial", PubliController::ubicacionesInters},
                          {"incentivado", PubliController::ubicacionesIncentivados},
                          {"nativo", PubliController::ubicacionesNativos}};
    for (const Kind& k : kinds) {
        for (std::size_t i = 0; i < k.placements.size(); ++i) {
            const TaUbicacion& u = k.placements[i];
            out.push_back(std::string("placement ") + k.name + " " + std::to_string(i) + " id=" + u.id +
                          " size=" + std::to_string(u.width) + "x" + std::to_string(u.heigth) +
                          " waterfall=" + joined(u.orden, "-", "none"));
            // find() is used on both levels because the journal is const and because a placement
            // never requested must not gain an entry.
            const auto byKind = j.requests().find(k.name);
            if (byKind == j.requests().end()) continue;
            const auto r = byKind->second.find(static_cast<int>(i));
            if (r == byKind->second.end()) continue;
            const std::string which = std::string(k.name) + " " + std::to_string(i);
            // Placements are numbered from 0 as in the tables, steps from 1: the first network
            // asked for banner 0 appears as "step banner 0 1".
            std::size_t n = 0;
            for (const AdJournal::Step& s : r->second.steps)
                out.push_back("step " + which + " " + std::to_string(++n) + " " + s.network + " " + s.answer + " at " +
                              AdInspector::clockText(s.at));
            // A request can stand without steps, for instance when no waterfall line followed it
            // in the log.
            if (r->second.steps.empty())
                out.push_back("request " + which + " at " + AdInspector::clockText(r->second.at) + " tried no network");
            // This follows the steps, so a waterfall that ran out lists its networks first and its
            // end last.
            if (r->second.ended) out.push_back("request " + which + " ended without an ad");
        }
    }
}

void addPacing(std::vector<std::string>& out, const PubliController* c) {
    if (c == nullptr) {
        out.emplace_back("pacing none");
        return;
    }
    const auto& gaps = c->tiempos_entre_inters;
    const int at = c->indice_tiempos_entre_inters;
    // The same choice as in PubliController::cargarInter: the list's gap while the index points
    // into it, otherwise the single gap. Both places have to change together, or the time shown
    // here will not be the one applied.
    const bool fromList = at >= 0 && static_cast<std::size_t>(at) < gaps.size();
    const long long gap = fromList ? gaps[static_cast<std::size_t>(at)] : c->tiempoEntreInterstitials;
    // With last=1000 and gap=60 the controller still refuses at 1060, so "next" is the time of
    // 1061, "00:17:41". A last time of 0 means that none has been counted yet, hence "now".
    const long long last = PubliController::tiempo_ultimo_inter;
    // The controller shows one once more than the gap has passed.
    out.push_back("pacing last=" + AdInspector::clockText(last) + " gap=" + std::to_string(gap) +
                  " next=" + (last == 0 ? std::string("now") : AdInspector::clockText(last + gap + 1)) +
                  " list=" + std::to_string(at) + "/" + std::to_string(gaps.size()));
}

void addAdapters(std::vector<std::string>& out, const AdJournal& j) {
    if (!PubliController::manejadoresRedes) {
        out.emplace_back("adapters none");
        return;
    }
    const auto& table = *PubliController::manejadoresRedes;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TaControladorRedParent* a = table[i].get();
        // Slots keep the positions of controladoresRedes, so an empty one is printed with its
        // number and the later adapters keep theirs.
        if (a == nullptr) {
            out.push_back("adapter " + std::to_string(i) + " empty initialised=no");
            continue;
        }
        // Copied from the journal's set into a vector because joined() takes one; the set's order
        // makes the kinds alphabetical.
        std::vector<std::string> loaded;
        if (const auto l = j.loaded().find(a->red); l != j.loaded().end())
            loaded.assign(l->second.begin(), l->second.end());
        const auto e = j.lastErrors().find(a->red);
        out.push_back("adapter " + std::to_string(i) + " " + a->red + " initialised=yes loaded=" +
                      joined(loaded, ",", "none") + " error=" + (e == j.lastErrors().end() ? "none" : e->second));
    }
}

}  // namespace

std::string AdInspector::clockText(long long seconds) {
    if (seconds == 0) return "never";
    // The second remainder brings negative times into the day as well: -1 becomes 86399,
    // "23:59:59". For 3661 the result is "01:01:01". The date is dropped, so times a day apart
    // look the same.
    const long long day = ((seconds % 86400) + 86400) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", day / 3600, day / 60 % 60, day % 60);
    return text;
}

std::vector<std::string> AdInspector::lines(engine::Engine& engine, const AdJournal& journal) {
    std::vector<std::string> out;
    // May be null; addPacing then says "pacing none", while the static tables can still be listed.
    const PubliController* c = PubliController::publiController.get();
    addConfig(out, engine, journal);
    addPlacements(out, journal);
    addPacing(out, c);
    addAdapters(out, journal);
    const engine::PreferenceStore& prefs = engine.prefs();
    // "unset" keeps a question never answered apart from a stored 0.
    out.push_back("consent " +
                  (prefs.hasKey(PrefKeys::kGdprAceptado) ? std::to_string(prefs.getInt(PrefKeys::kGdprAceptado))
                                                         : std::string("unset")) +
                  " country=" + PubliController::pais);
    for (const AdJournal::Event& e : journal.events())
        out.push_back("event " + clockText(e.at) + " " + e.what + " " + e.network);
    if (journal.events().empty()) out.emplace_back("events none");
    return out;
}
