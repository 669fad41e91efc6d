#pragma once

#include <string>

// One creative of an in-house campaign: a page at `url` of a kind (`tipo`: "Banner",
// "Interstitial", "Nativo" or "Incentivado").
class TaRecurso {
public:
    std::string id;
    std::string url;
    std::string tipo;
    // Read but never tested.
    std::string plataforma;

    TaRecurso(std::string id_, std::string url_, std::string tipo_, std::string plataforma_)
        : id(std::move(id_)), url(std::move(url_)), tipo(std::move(tipo_)), plataforma(std::move(plataforma_)) {}
};
