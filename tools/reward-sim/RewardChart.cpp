/*
 * Plots, for each page count, the share of children who had completed that many pages by each
 * level. curve turns the children's page levels into a running share, and write scales those
 * shares to pixels and paints them on a PngImage. Painting order matters, since later strokes
 * cover earlier ones: grid and labels, axes, curves, then the goals on top. Text is drawn from a
 * small bitmap font that knows digits and '%'.
 */
#include "RewardChart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "PngImage.h"

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 480;
// The margins hold the axis labels: "100%" is 45 pixels wide and ends 8 pixels left of the plot,
// which fits in 60.
constexpr int kLeft = 60;
constexpr int kRight = 20;
constexpr int kTop = 20;
constexpr int kBottom = 44;
constexpr int kDigitScale = 3;

constexpr PngImage::Colour kPaper{255, 255, 255};
constexpr PngImage::Colour kGrid{228, 228, 228};
constexpr PngImage::Colour kGridStrong{170, 170, 170};
constexpr PngImage::Colour kInk{40, 40, 40};
constexpr PngImage::Colour kFirst{30, 110, 230};
constexpr PngImage::Colour kBetween{150, 165, 185};
constexpr PngImage::Colour kLast{240, 130, 20};
constexpr PngImage::Colour kGoal{210, 30, 50};

// Digits 0-9 and '%', three pixels wide and five high, one row per entry, top row first.
constexpr std::array<std::array<unsigned char, 5>, 11> kGlyphs = {{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 7, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 1, 1, 1},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
    {5, 1, 2, 4, 5},  // %
}};

// Draws the text (digits and '%') with its top-left corner at x, y.
void print(PngImage& image, int x, int y, const std::string& text) {
    for (char ch : text) {
        const int glyph = ch == '%' ? 10 : ch - '0';
        // An index outside the table is skipped and leaves x where it is.
        if (glyph < 0 || glyph > 10) continue;
        // Bit 2 is the left column, so a row of 6 (binary 110) lights the left and middle ones.
        // Each lit bit becomes a square of kDigitScale pixels; the -1 is there because fill
        // includes its far corner.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if ((kGlyphs[static_cast<std::size_t>(glyph)][static_cast<std::size_t>(row)] >> (2 - col) & 1) != 0)
                    image.fill(x + col * kDigitScale, y + row * kDigitScale, x + col * kDigitScale + kDigitScale - 1,
                               y + row * kDigitScale + kDigitScale - 1, kInk);
        // Three columns and a blank one.
        x += 4 * kDigitScale;
    }
}

// Leaves out the gap after the last character, so that labels align and centre on what is visible:
// four characters take 4 * 12 - 3 = 45 pixels.
int textWidth(const std::string& text) { return static_cast<int>(text.size()) * 4 * kDigitScale - kDigitScale; }

}  // namespace

// `pages` must be at least 1, as it is used less one as an index. Element l of the result is the
// share at level l, and the values never fall.
std::vector<double> RewardChart::curve(std::size_t pages) const {
    std::vector<int> reached(static_cast<std::size_t>(lastLevel_) + 1, 0);
    for (const auto& child : children_) {
        // 0 stands for a child who never got that far. Such children, and those beyond lastLevel_,
        // still count in n, so the curve can end below 1: levels 2, 2, 5 and none give 0.5 from
        // level 2 and 0.75 from level 5.
        const int level = pages <= child.pageLevels.size() ? child.pageLevels[pages - 1] : 0;
        if (level > 0 && level <= lastLevel_) ++reached[static_cast<std::size_t>(level)];
    }
    std::vector<double> share(reached.size(), 0.0);
    // Without children the divisor is 1, which gives a flat curve at zero instead of a division by
    // zero.
    const double n = children_.empty() ? 1.0 : static_cast<double>(children_.size());
    int sum = 0;
    for (std::size_t l = 0; l < reached.size(); ++l) share[l] = (sum += reached[l]) / n;
    return share;
}

engine::Result<void> RewardChart::write(const std::filesystem::path& file, const std::vector<Goal>& goals) const {
    PngImage image(kWidth, kHeight, kPaper);
    const int plotW = kWidth - kLeft - kRight;
    const int plotH = kHeight - kTop - kBottom;
    // At least 1, because px divides by it.
    const int last = std::max(lastLevel_, 1);
    auto px = [&](double level) { return kLeft + static_cast<int>(std::lround(level * plotW / last)); };
    // Pixel rows grow downwards, so the share is subtracted from the bottom: 0.75 of 416 is 312,
    // which puts it at row 20 + 416 - 312 = 124.
    auto py = [&](double share) { return kTop + plotH - static_cast<int>(std::lround(share * plotH)); };

    for (int tenth = 0; tenth <= 10; ++tenth) {
        const int y = py(tenth / 10.0);
        image.line(kLeft, y, kLeft + plotW, y, tenth == 5 || tenth == 9 ? kGridStrong : kGrid);
        const std::string label = std::to_string(tenth * 10) + "%";
        // Digits are 15 pixels high, so 7 up centres the label on its line.
        print(image, kLeft - 8 - textWidth(label), y - 7, label);
    }
    for (int level = 0; level <= last; level += 25) {
        image.line(px(level), kTop, px(level), kTop + plotH, kGrid);
        const std::string label = std::to_string(level);
        print(image, px(level) - textWidth(label) / 2, kTop + plotH + 10, label);
    }
    image.line(kLeft, kTop, kLeft, kTop + plotH, kInk, 2);
    image.line(kLeft, kTop + plotH, kLeft + plotW, kTop + plotH, kInk, 2);

    // Counts down so that the curve for one page is painted last and stays on top. The index is
    // unsigned, but the loop ends on reaching 0 before it could wrap.
    for (std::size_t pages = pages_; pages >= 1; --pages) {
        const auto share = curve(pages);
        const PngImage::Colour colour = pages == 1 ? kFirst : pages == pages_ ? kLast : kBetween;
        for (std::size_t l = 1; l < share.size(); ++l)
            image.line(px(static_cast<double>(l - 1)), py(share[l - 1]), px(static_cast<double>(l)), py(share[l]),
                       colour, pages == 1 || pages == pages_ ? 3 : 2);
        // Each curve is named by its page count where it passes three children in four.
        const auto at = std::find_if(share.begin(), share.end(), [](double s) { return s >= 0.75; });
        // A curve that never gets to three quarters goes unlabelled.
        if (at != share.end())
            print(image, px(static_cast<double>(at - share.begin())) + 8, py(0.75) - 7, std::to_string(pages));
    }
    for (const Goal& goal : goals) {
        const int x = px(goal.level);
        // Dashes of about 4 pixels every 8, from the axis up to the goal. Since up means smaller
        // y, max stops the last dash at the goal's height.
        for (int y = py(0.0); y > py(goal.share); y -= 8)
            image.line(x, y, x, std::max(y - 4, py(goal.share)), kGoal, 2);
        image.fill(x - 4, py(goal.share) - 4, x + 4, py(goal.share) + 4, kGoal);
    }
    return image.write(file);
}
