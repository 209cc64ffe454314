/*
 * Builds small RGBA images in memory and reads colours back from them. The factories append texels
 * through PutPixel, row by row from y = 0, and pass the bytes to the constructor, which fixes the
 * buffer's length. Sample relies on that length and on WrapIndex for an index inside the buffer.
 */
#include "Engine/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
void PutPixel(std::vector<std::uint8_t>& out, const Vec4& color) {
    // Clamping comes first because a value outside 0..255 would not fit the byte; rounding turns
    // 0.5 into 128 instead of 127.
    for (int c = 0; c < 4; ++c)
        out.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(color[c], 0.f, 1.f) * 255.f)));
}

int WrapIndex(float coordinate, int size, TextureWrap wrap) {
    // A plain cast cuts towards zero: with 4 texels, -0.1 would land on texel 0, whereas floor
    // gives -1, which then wraps to 3.
    const int texel = static_cast<int>(std::floor(coordinate * static_cast<float>(size)));
    if (wrap == TextureWrap::Clamp) return std::clamp(texel, 0, size - 1);
    // The remainder keeps the sign of the dividend (-1 % 4 is -1), so negative results are moved
    // up by one size.
    const int m = texel % size;
    return m < 0 ? m + size : m;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, TextureWrap wrap,
                 TextureFilter filter)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _rgba(std::move(rgba)),
      _wrap(wrap),
      _filter(filter) {
    // Missing bytes are filled with 255 (white, opaque) and surplus ones cut off, so the buffer
    // matches the clamped dimensions whatever the caller passed.
    _rgba.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4u, 255u);
}

std::shared_ptr<const Texture> Texture::Solid(const Vec4& color) {
    std::vector<std::uint8_t> pixels;
    PutPixel(pixels, color);
    return std::make_shared<const Texture>(1, 1, std::move(pixels));
}

std::shared_ptr<const Texture> Texture::HorizontalSplit(const Vec4& leftColor, const Vec4& rightColor,
                                                        float split, int width) {
    width = std::max(2, width);
    std::vector<std::uint8_t> pixels;
    // Texel centres are compared with the split: at width 64 and split 0.5, x = 31 gives 0.492
    // (left) and x = 32 gives 0.508 (right).
    for (int x = 0; x < width; ++x)
        PutPixel(pixels,
                 (static_cast<float>(x) + 0.5f) / static_cast<float>(width) < split ? leftColor : rightColor);
    return std::make_shared<const Texture>(width, 1, std::move(pixels), TextureWrap::Clamp,
                                           TextureFilter::Nearest);
}

std::shared_ptr<const Texture> Texture::Checker(const Vec4& a, const Vec4& b, int cells, int size) {
    cells = std::max(1, cells);
    // With fewer texels than cells, some cells would get no texel at all.
    size = std::max(cells, size);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            PutPixel(pixels, ((x * cells / size + y * cells / size) % 2 == 0) ? a : b);
    return std::make_shared<const Texture>(size, size, std::move(pixels), TextureWrap::Repeat,
                                           TextureFilter::Nearest);
}

std::shared_ptr<const Texture> Texture::Gradient(const Vec4& bottom, const Vec4& top, int height) {
    // Two rows are the least that keep height - 1, the divisor below, above zero.
    height = std::max(2, height);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        PutPixel(pixels, glm::mix(bottom, top, static_cast<float>(y) / static_cast<float>(height - 1)));
    return std::make_shared<const Texture>(1, height, std::move(pixels), TextureWrap::Clamp);
}

Vec4 Texture::Sample(const Vec2& uv) const {
    const int x = WrapIndex(uv.x, _width, _wrap);
    const int y = WrapIndex(uv.y, _height, _wrap);
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4u;
    return Vec4(_rgba[at], _rgba[at + 1], _rgba[at + 2], _rgba[at + 3]) / 255.f;
}

}  // namespace engine
