#pragma once

#include <array>
#include <utility>

#include "UiElement.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

enum class FillMethod { None, Radial, Horizontal, Vertical };
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array values{std::pair{FillMethod::None, "None"}, std::pair{FillMethod::Radial, "Radial"},
                                       std::pair{FillMethod::Horizontal, "Horizontal"},
                                       std::pair{FillMethod::Vertical, "Vertical"}};
};

// A picture or a coloured panel, optionally partly filled (a radial fill is a clock
// sweep from the top, clockwise). It catches the pointer unless raycastTarget is off.
class Image : public UiElement {
public:
    Sprite sprite;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool raycastTarget = true;
    float cornerRadius = 0.0f;

    static void describe(TypeBuilder<Image>& t);
};

}  // namespace engine
