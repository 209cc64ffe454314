#pragma once

#include "Engine/Core/MathUtil.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Linear, Nearest };

// An RGBA image made in code (no files), shared between renderers.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, TextureWrap wrap = TextureWrap::Repeat,
            TextureFilter filter = TextureFilter::Linear);

    static std::shared_ptr<const Texture> Solid(const Vec4& color);
    // Left part `leftColor`, right part `rightColor`, split at `split` (0..1); clamped at the edges, so
    // scrolling its offset moves the edge (fill bars).
    static std::shared_ptr<const Texture> HorizontalSplit(const Vec4& leftColor, const Vec4& rightColor,
                                                          float split = 0.5f, int width = 64);
    static std::shared_ptr<const Texture> Checker(const Vec4& a, const Vec4& b, int cells = 8, int size = 64);
    // Vertical gradient from `bottom` to `top`.
    static std::shared_ptr<const Texture> Gradient(const Vec4& bottom, const Vec4& top, int height = 64);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _rgba; }
    TextureWrap Wrap() const { return _wrap; }
    TextureFilter Filter() const { return _filter; }
    // Colour at normalised coordinates, wrapped or clamped like the sampler, nearest texel.
    Vec4 Sample(const Vec2& uv) const;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
    TextureWrap _wrap;
    TextureFilter _filter;
};

}  // namespace engine
