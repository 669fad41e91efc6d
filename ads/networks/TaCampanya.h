#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/networks/TaRecurso.h"

namespace engine {
class Random;
}

// One in-house campaign: the advertised app and its creatives, sorted by kind (the kind
// names are compared exactly; other kinds go nowhere).
class TaCampanya {
public:
    std::string id;
    int id_app = -1;
    std::vector<TaRecurso> recursos;
    std::vector<TaRecurso> banners;
    std::vector<TaRecurso> inters;
    std::vector<TaRecurso> nativos;
    std::vector<TaRecurso> incentivados;

    TaCampanya(std::string id_, int idApp, std::vector<TaRecurso> recursos_);

    // One creative of the kind, each equally likely; none when the campaign has none.
    std::optional<TaRecurso> getBanner(engine::Random& random) const { return pick(banners, random); }
    std::optional<TaRecurso> getInter(engine::Random& random) const { return pick(inters, random); }
    std::optional<TaRecurso> getIncentivado(engine::Random& random) const { return pick(incentivados, random); }
    std::optional<TaRecurso> getNativo(engine::Random& random) const { return pick(nativos, random); }

private:
    static std::optional<TaRecurso> pick(const std::vector<TaRecurso>& list, engine::Random& random);
};
