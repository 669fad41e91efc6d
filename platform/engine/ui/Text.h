#pragma once

#include <array>
#include <string>
#include <utility>

#include "UiElement.h"
#include "platform/engine/render/Color.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
template <>
struct EnumNames<TextAlign> {
    static constexpr std::array values{std::pair{TextAlign::Left, "Left"}, std::pair{TextAlign::Center, "Center"},
                                       std::pair{TextAlign::Right, "Right"}};
};

// A text label. A label that would not fit its box at its font size is drawn smaller,
// wrapped at the box's width where its height leaves room, but never under `minFontSize`.
class Text : public UiElement {
public:
    std::string text;
    int fontSize = 48;
    bool shrinkToFit = true;
    int minFontSize = 16;  // canvas units, like fontSize
    Color color{0.1f, 0.1f, 0.1f, 1.0f};
    TextAlign align = TextAlign::Center;
    bool bold = false;

    static void describe(TypeBuilder<Text>& t);
};

}  // namespace engine
