/*
 * Draws into a buffer of RGB pixels and encodes it as a PNG without compressing. Shapes go through
 * set, which clips them: line stamps squares with fill, and fill sets single pixels. write lays
 * the rows out as PNG expects, wraps them in a zlib stream of stored blocks and frames each part
 * as a chunk with its checksum.
 */
#include "PngImage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

namespace {

// The CRC-32 that PNG uses, one table lookup per byte. The table is built on the first call. Since
// the value is inverted on entry and exit, an earlier result can be passed as `crc` to continue
// over more data.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFU] ^ (crc >> 8);
    return ~crc;
}

// Most significant byte first, as PNG and the zlib checksum require: 840 becomes 00 00 03 48.
void putBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, but the checksum covers the type as well, hence the joined
// buffer. `type` must have four characters.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBig32(out, crc32(typed.data(), typed.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
    // The most that a stored block's 16-bit length can hold: 100000 bytes become blocks of 65535
    // and 34465.
    constexpr std::size_t kBlock = 65535;
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, so that empty input still yields the final block a deflate
    // stream needs.
    do {
        const std::size_t n = std::min(kBlock, raw.size() - at);
        // The first byte is 1 on the last block only; then come the length, low byte first, and
        // its complement.
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(n & 0xFFU));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        out.push_back(static_cast<std::uint8_t>(~n & 0xFFU));
        out.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFFU));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 over the raw bytes, not over the block headers. Reducing at every byte keeps both
    // sums below 65521, so each fits its 16-bit half.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521U;
        b = (b + a) % 65521U;
    }
    putBig32(out, (b << 16) | a);
    return out;
}

}  // namespace

// Sizes below 1 become 1. pixels_ is sized from the corrected members, which works because the
// class declares them before it.
PngImage::PngImage(int width, int height, Colour background)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background) {}

void PngImage::set(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = colour;
}

// Both corners are included and may come in either order.
void PngImage::fill(int x0, int y0, int x1, int y1, Colour colour) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) set(x, y, colour);
}

void PngImage::line(int x0, int y0, int x1, int y1, Colour colour, int thickness) {
    // One step per pixel of the longer side leaves no gaps; the 1 prevents a division by zero when
    // both ends coincide.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    // Integer division rounds towards zero: thickness 3 gives -1 to 1, and thickness 2 gives 0 to
    // 1, so an even line leans right and down.
    const int lo = -(thickness - 1) / 2;
    const int hi = thickness / 2;
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / steps;
        const int y = y0 + (y1 - y0) * i / steps;
        fill(x + lo, y + lo, x + hi, y + hi, colour);
    }
}

engine::Result<void> PngImage::write(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height_) * (static_cast<std::size_t>(width_) * 3 + 1));
    for (int y = 0; y < height_; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width_; ++x) {
            const Colour& c =
                pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
            raw.insert(raw.end(), {c.r, c.g, c.b});
        }
    }
    std::vector<std::uint8_t> header;
    putBig32(header, static_cast<std::uint32_t>(width_));
    putBig32(header, static_cast<std::uint32_t>(height_));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlibStored(raw));
    putChunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open leaves the stream in a failed state, so this one test covers it as well as the
    // write.
    if (!out) return engine::fail("cannot write " + file.string());
    return {};
}
