#pragma once

#include <string>
#include <vector>

// One ad placement of the mediation configuration. Its number within its kind comes from
// its id: the last "-"-separated part, 1-based.
class TaUbicacion {
public:
    std::string id;
    // "banner", "interstitial", "incentivado" or "nativo", in any letter case.
    std::string tipo;
    int width = 0;
    int heigth = 0;
    // The waterfall: network keys in the order to try; empty when the placement has none.
    std::vector<std::string> orden;
    std::string descripcion;
    // Interstitials of this placement are not paced.
    bool ignorarTiempos = false;

    TaUbicacion() = default;
    TaUbicacion(std::string id, std::string tipo, int width, int heigth, std::vector<std::string> orden,
                std::string descripcion, bool ignorarTiempos);

    // The 0-based placement number, or -1 when the id ends in no decimal integer.
    int getIndiceUbicacion() const;
};
