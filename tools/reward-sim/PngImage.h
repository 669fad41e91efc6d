#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"

// An RGB picture in memory, written as an uncompressed PNG: small charts need no image
// library.
class PngImage {
public:
    struct Colour {
        std::uint8_t r = 0, g = 0, b = 0;
    };

    PngImage(int width, int height, Colour background);

    int width() const { return width_; }
    int height() const { return height_; }
    // Points outside the picture are ignored.
    void set(int x, int y, Colour colour);
    void fill(int x0, int y0, int x1, int y1, Colour colour);
    // A line `thickness` pixels wide.
    void line(int x0, int y0, int x1, int y1, Colour colour, int thickness = 1);

    // Whether the file was written, or why not.
    engine::Result<void> write(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};
