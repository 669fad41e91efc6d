/*
 * Builds a placement from its configuration values and reads its 0-based number out of its id.
 */
#include "ads/mediation/TaUbicacion.h"

#include <charconv>
#include <utility>

TaUbicacion::TaUbicacion(std::string id_, std::string tipo_, int width_, int heigth_, std::vector<std::string> orden_,
                         std::string descripcion_, bool ignorarTiempos_)
    : id(std::move(id_)),
      tipo(std::move(tipo_)),
      width(width_),
      heigth(heigth_),
      orden(std::move(orden_)),
      descripcion(std::move(descripcion_)),
      ignorarTiempos(ignorarTiempos_) {}

int TaUbicacion::getIndiceUbicacion() const {
    const std::size_t dash = id.rfind('-');
    std::string_view last = dash == std::string::npos ? std::string_view(id) : std::string_view(id).substr(dash + 1);
    if (!last.empty() && last.front() == '+') last.remove_prefix(1);
    long long number = 0;
    // A sign can only be the "+" removed above, since "last" holds no dash. Trailing characters
    // leave "end" short of the text, so "inter-3x" gives -1.
    const auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), number);
    // Beyond the int range it is no number; any such placement is out of every table anyway.
    if (ec != std::errc() || end != last.data() + last.size() || last.empty() || number > 1'000'000'000) return -1;
    // "inter-3" gives 2; an id ending in "-0" also comes out as -1.
    return static_cast<int>(number - 1);
}
