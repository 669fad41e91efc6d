/*
 * Rebuilds the course of the ad requests from log text alone. attach() puts a tap on the engine's
 * log, record() compares each line with known beginnings, and startRequest, step, answer and event
 * enter the result in the maps. The texts here repeat word for word what PubliController and the
 * adapters log, so a text changed on one side drops out of the journal without an error. lastKind_
 * and lastPlacement_ carry the context from one line to the next, so the lines have to arrive in
 * the order in which they were written.
 */
#include "ads/mediation/AdJournal.h"

#include <charconv>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace {

// Cuts the prefix off and leaves the rest in `text`. Without a match `text` is untouched, which
// lets record() try one prefix after another on the same view.
bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The answers the adapters' own lines give, by the network that writes them.
struct AdapterLine {
    const char* prefix;
    const char* network;
    const char* kind;
    const char* answer;  // "failed: " takes the rest of the line as the message
};

// The first matching prefix wins. An empty kind means that the line does not tell which ad it is
// about, and answer() then looks through the kinds. What follows the prefix is dropped unless the
// answer is "failed: ".
constexpr AdapterLine kAdapterLines[] = {
    {"aaa: Banner Admob-> HandleOnAdLoadedBanner event received", "Admob", "banner", "loaded"},
    {"aaa: Banner Admob-> HandleOnAdFailedToLoadBanner event received", "Admob", "banner", "no fill"},
    {"aaa TaAdmobController-122: Mostrando inter Admob", "Admob", "interstitial", "loaded"},
    {"aaa TaAdmobController-122:  Inter Admob no cargado", "Admob", "interstitial", "no fill"},
    {"aaa Incentivado de Admob está listo", "Admob", "incentivado", "loaded"},
    {"aaa Incentivado de Admob NO está listo", "Admob", "incentivado", "no fill"},
    {"HandleRewardedAdFailedToLoad event received with message: ", "Admob", "", "failed: "},
    {"aaa: Banner UnityAds-> bannerCargado event received", "Unity", "banner", "loaded"},
    {"aaa: Banner UnityAds-> bannerError event received: ", "Unity", "banner", "failed: "},
    {"aaa: Inter UnityAds-> OnUnityAdsDidError event received: ", "Unity", "banner", "failed: "},
    {"aaa TaNuestraController: no campaigns: ", "Nuestra", "", "failed: "},
};

struct ControllerLine {
    const char* prefix;
    const char* kind;
};

constexpr ControllerLine kRequestLines[] = {
    {"aaa PubliController-290: Cargando Banner ", "banner"},
    {"aaa11: Cargando Inter ", "interstitial"},
    {"aaa: Mostrando Incentivado ", "incentivado"},
};
constexpr ControllerLine kStepLines[] = {
    {"aaa: Lanzando Banner ", "banner"},
    {"aaa: Lanzando Inter ", "interstitial"},
    {"aaa: Lanzando Incentivado ", "incentivado"},
};
// Compared as whole lines, unlike the two tables above, since nothing follows these texts.
constexpr ControllerLine kEndLines[] = {
    {"aaa: La cascada ha terminado sin poder cargar ningún banner", "banner"},
    {"aaa: La cascada ha terminado sin poder cargar ningún inter", "interstitial"},
    {"aaa: La cascada ha terminado sin poder cargar ningún incentivado", "incentivado"},
};

}  // namespace

// Created at the first call and kept until the program ends.
AdJournal& AdJournal::instance() {
    static AdJournal journal;
    return journal;
}

// The previous engine's tap is removed first, or its lines would go on landing in the cleared
// journal. The journal keeps a bare pointer to the engine and uses it here, so an engine has to be
// detached before it is destroyed.
void AdJournal::attach(engine::Engine& engine) {
    if (engine_ != nullptr) detach(*engine_);
    clear();
    engine_ = &engine;
    engine.log().setTap([this, &engine](engine::LogLevel level, std::string_view text) {
        record(level, text, engine.clock().nowWholeSeconds());
    });
}

void AdJournal::detach(engine::Engine& engine) {
    if (engine_ != &engine) return;
    engine.log().setTap({});
    engine_ = nullptr;
}

void AdJournal::clear() {
    config_ = {};
    requests_.clear();
    lastPlacement_.clear();
    lastKind_.clear();
    events_.clear();
    lastErrors_.clear();
    loaded_.clear();
}

// Sorts one log line. The configuration and the controller's waterfall lines are tried first, then
// the events, then the adapters' own lines; a line that matches nothing changes nothing. `t` holds
// the remainder after a match, usually a network name or a placement number.
void AdJournal::record(engine::LogLevel level, std::string_view text, std::int64_t now) {
    std::string_view t = text;
    if (take(t, "aaa PubliController: Configuración leída: ")) {
        // The members in order: answered, read, time, error. An answer that could not be used is
        // answered but not read.
        config_ = {true, true, now, ""};
        return;
    }
    if (take(t, "aaa PubliController: Error leyendo los datos de la app: ")) {
        config_ = {true, false, now, std::string(t)};
        return;
    }
    for (const ControllerLine& l : kRequestLines)
        if (take(t, l.prefix)) return startRequest(l.kind, t, now);
    // A step begins as "asked" and stays so until the network answers or the waterfall moves on.
    for (const ControllerLine& l : kStepLines)
        if (take(t, l.prefix)) return step(l.kind, std::string(t), "asked", now);
    for (const ControllerLine& l : kEndLines) {
        if (t == l.prefix) {
            if (Request* r = current(l.kind)) r->ended = true;
            return;
        }
    }
    // Banners and rewarded ads write the same line: it belongs to the waterfall just walked.
    if (take(t, "aaa: No hay controlador para la red ")) return step(lastKind_, std::string(t), "not initialised", now);
    // Without the leading "aaa: " this is the interstitial waterfall's own wording, so the kind is
    // known without lastKind_.
    if (take(t, "No hay controlador para la red ")) return step("interstitial", std::string(t), "not initialised", now);
    if (take(t, "aaa PubliController-94: Interstitial Abierto: ")) {
        // answer() also enters the ad as loaded, so the removal has to come after it; the other
        // way round an ad already on screen would stay listed as waiting.
        answer(std::string(t), "interstitial", "loaded");
        loaded_[std::string(t)].erase("interstitial");
        return event("opened", std::string(t), now);
    }
    // The controller writes nothing when an interstitial closes; the networks that say so do.
    if (t == "aaa: Inter Admob-> HandleAdClosed event received") return event("closed", "Admob", now);
    if (t == "aaa: Inter UnityAds-> OnUnityAdsDidFinish event received: video") return event("closed", "Unity", now);
    if (take(t, "aaa PubliController-88: Dar recompensa: ")) {
        loaded_[std::string(t)].erase("incentivado");
        return event("reward", std::string(t), now);
    }
    if (take(t, "aaa PubliController-98: Incentivado Cargado: ")) {
        loaded_[std::string(t)].insert("incentivado");
        return;
    }
    for (const AdapterLine& l : kAdapterLines) {
        if (take(t, l.prefix)) {
            // "failed: " plus the rest of the line makes the full answer, such as "failed:
            // timeout"; the other answers are used as they stand.
            const std::string said = std::string_view(l.answer) == "failed: " ? l.answer + std::string(t) : l.answer;
            return answer(l.network, l.kind, said);
        }
    }
    // The general case for this network, tried after the table so that its "no campaigns" line is
    // already taken there with the shorter message. Lines below error level are ordinary progress
    // and are ignored.
    if (level == engine::LogLevel::Error && take(t, "aaa TaNuestraController: "))
        answer("Nuestra", "", "failed: " + std::string(t));
}

// Replaces the placement's previous request, steps included, and makes this placement the current
// one of its kind. The number is read from the start of the rest of the line; if there is none, it
// stays 0.
void AdJournal::startRequest(const std::string& kind, std::string_view number, std::int64_t now) {
    int placement = 0;
    std::from_chars(number.data(), number.data() + number.size(), placement);
    lastKind_ = kind;
    lastPlacement_[kind] = placement;
    requests_[kind][placement] = Request{kind, placement, now, {}, false};
}

// The request of the kind's latest placement, or null before the first one. startRequest() writes
// lastPlacement_ and the request together, so the lookup finds an existing entry.
AdJournal::Request* AdJournal::current(const std::string& kind) {
    const auto p = lastPlacement_.find(kind);
    if (p == lastPlacement_.end()) return nullptr;
    return &requests_[kind][p->second];
}

// Adds a network to the current request of the kind. If Admob is still "asked" when the line for
// Unity arrives, Admob becomes "no fill" and Unity is the new last step. A step before any request
// is dropped, though its kind is remembered.
void AdJournal::step(const std::string& kind, const std::string& network, const char* said, std::int64_t now) {
    lastKind_ = kind;
    Request* r = current(kind);
    if (r == nullptr) return;
    // The controller went on: the step before got nothing from its network.
    if (!r->steps.empty() && r->steps.back().answer == "asked") r->steps.back().answer = "no fill";
    r->steps.push_back(Step{network, said, now});
}

// Enters a network's answer in up to three places: its last error, its set of loaded ads and its
// newest step in a current request. With an empty kind the kinds are tried in key order, and the
// first whose current request contains the network gets the answer.
void AdJournal::answer(const std::string& network, const std::string& kind, const std::string& said) {
    // 8 is the length of "failed: ", so the message is kept without it.
    if (said.starts_with("failed: ")) lastErrors_[network] = said.substr(8);
    if (said == "loaded" && !kind.empty()) loaded_[network].insert(kind);
    for (auto& [k, byPlacement] : requests_) {
        if (!kind.empty() && k != kind) continue;
        Request* r = current(k);
        if (r == nullptr) continue;
        // Searched from the back because a network may occur more than once in a waterfall, and
        // the answer belongs to its latest turn.
        for (auto s = r->steps.rbegin(); s != r->steps.rend(); ++s) {
            if (s->network != network) continue;
            // A network's later news (a load after an open, say) does not rewrite a failure.
            if (s->answer == "asked" || said == "loaded") s->answer = said;
            return;
        }
    }
}

// Drops the oldest event once kEvents are held, so the list stays bounded over a long run.
void AdJournal::event(const char* what, const std::string& network, std::int64_t now) {
    if (events_.size() >= kEvents) events_.pop_front();
    events_.push_back(Event{what, network, now});
}
