/*
 * Sorts a campaign's creatives by kind once, at construction, and later draws one at random from a
 * list.
 */
#include "ads/networks/TaCampanya.h"

#include "platform/engine/core/Random.h"

TaCampanya::TaCampanya(std::string id_, int idApp, std::vector<TaRecurso> recursos_)
    : id(std::move(id_)), id_app(idApp), recursos(std::move(recursos_)) {
    // Loops over the member, since the parameter has already been moved from.
    for (const TaRecurso& r : recursos) {
        if (r.tipo == "Banner")
            banners.push_back(r);
        else if (r.tipo == "Interstitial")
            inters.push_back(r);
        else if (r.tipo == "Nativo")
            nativos.push_back(r);
        else if (r.tipo == "Incentivado")
            incentivados.push_back(r);
    }
}

std::optional<TaRecurso> TaCampanya::pick(const std::vector<TaRecurso>& list, engine::Random& random) {
    // Answered before the draw, which needs at least one position to choose from.
    if (list.empty()) return std::nullopt;
    return list.at(static_cast<std::size_t>(random.randomInt(0, static_cast<int>(list.size()))));
}
