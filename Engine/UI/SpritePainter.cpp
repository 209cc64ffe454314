/*
 * Rasterises antialiased shapes on a floating-point canvas and converts the result to an 8-bit
 * sprite. Most shapes supply a bounding box and a signed distance, negative inside; FillShape
 * turns the distance into coverage and Blend applies it in the current PaintMode. The canvas
 * stores colour multiplied by alpha, which keeps blending and erasing simple, so PixelAt and
 * ToSprite must divide the alpha out again.
 */
#include "Engine/UI/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Clamping t keeps the nearest point on the segment, which gives lines their round ends. A segment
// of zero length uses t = 0 and becomes a distance to a point.
float SegmentDistance(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.f ? std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.f, 1.f) : 0.f;
    return glm::length(point - (a + ab * t));
}

// Measures from the box shrunk by the radius, then takes the radius off. With half size 10 and
// radius 2, a point 12 to the right of the centre has q = (4, -8) and distance 4 - 2 = 2; the
// centre itself gives -8 - 2 = -10.
float RoundedBoxDistance(Vec2 point, Vec2 center, Vec2 halfSize, float radius) {
    const Vec2 q = glm::abs(point - center) - halfSize + Vec2{radius};
    return glm::length(glm::max(q, Vec2{0.f})) + std::min(std::max(q.x, q.y), 0.f) - radius;
}
}  // namespace

// The size is clamped to at least one pixel a side, so Width and Height may differ from what was
// asked for.
SpritePainter::SpritePainter(int width, int height)
    : _width(std::clamp(width, 1, Sprite::MAX_DIMENSION)),
      _height(std::clamp(height, 1, Sprite::MAX_DIMENSION)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Vec4{0.f}) {}

void SpritePainter::Clear(Vec4 color) {
    // Overwrites the canvas whatever PaintMode is, and multiplies by alpha itself because it
    // bypasses Blend.
    std::fill(_pixels.begin(), _pixels.end(), Vec4{Vec3{color} * color.a, color.a});
}

void SpritePainter::FillVerticalGradient(Vec4 top, Vec4 bottom) {
    for (int y = 0; y < _height; ++y) {
        // Dividing by height - 1 lets the last row reach `bottom` exactly. A single row takes
        // `top` and avoids dividing by zero.
        const float t = _height > 1 ? static_cast<float>(y) / static_cast<float>(_height - 1) : 0.f;
        const Vec4 color = top + (bottom - top) * t;
        for (int x = 0; x < _width; ++x) Blend(x, y, 1.f, color);
    }
}

void SpritePainter::FillRect(const Rect& rect, Vec4 color) {
    FillRoundedRect(rect, 0.f, color);
}

void SpritePainter::FillRoundedRect(const Rect& rect, float radius, Vec4 color) {
    const Vec2 halfSize = rect.Size() * 0.5f;
    // A radius beyond half the shorter side would make the corners overlap; at that limit the
    // short ends become half circles.
    const float r = std::clamp(radius, 0.f, std::min(halfSize.x, halfSize.y));
    const Vec2 center = rect.Center();
    FillShape(
        rect.Min(), rect.Max(), [&](Vec2 p) { return RoundedBoxDistance(p, center, halfSize, r); }, color);
}

void SpritePainter::FillCircle(Vec2 center, float radius, Vec4 color) {
    FillShape(
        center - Vec2{radius}, center + Vec2{radius},
        [&](Vec2 p) { return glm::length(p - center) - radius; }, color);
}

void SpritePainter::StrokeCircle(Vec2 center, float radius, float thickness, Vec4 color) {
    // The stroke lies half inside and half outside the radius, so the bounds have to grow by half
    // the thickness as well.
    const float half = thickness * 0.5f;
    FillShape(
        center - Vec2{radius + half}, center + Vec2{radius + half},
        [&](Vec2 p) { return std::abs(glm::length(p - center) - radius) - half; }, color);
}

void SpritePainter::FillLine(Vec2 from, Vec2 to, float thickness, Vec4 color) {
    const float half = thickness * 0.5f;
    FillShape(
        glm::min(from, to) - Vec2{half}, glm::max(from, to) + Vec2{half},
        [&](Vec2 p) { return SegmentDistance(p, from, to) - half; }, color);
}

void SpritePainter::FillPolygon(std::span<const Vec2> points, Vec4 color) {
    if (points.size() < 3) return;
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    FillShape(
        low, high,
        [&](Vec2 p) {
            float nearest = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i and starts at the last point, so the edge that closes the polygon is
            // included.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2 a = points[i];
                const Vec2 b = points[j];
                nearest = std::min(nearest, SegmentDistance(p, a, b));
                // Counts edges crossed by a ray to the right; an odd number means inside, so
                // overlapping areas of a self-crossing outline can become holes. The first test
                // also rules out horizontal edges, which would divide by zero.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside ? -nearest : nearest;
        },
        color);
}

template <class SignedDistance>
void SpritePainter::FillShape(Vec2 boundsMin, Vec2 boundsMax, SignedDistance&& distance, Vec4 color) {
    // One extra pixel on each side leaves room for the soft edge, and the limits clip to the
    // canvas because Blend does not check its indices.
    const int x0 = std::max(0, static_cast<int>(std::floor(boundsMin.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(boundsMin.y)) - 1);
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(boundsMax.x)) + 1);
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(boundsMax.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Distance is taken at the pixel's centre, hence the 0.5.
            const float d = distance(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // Makes an edge one pixel wide: a distance of -0.5 gives full coverage, 0 gives half
            // and 0.5 gives none.
            const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            if (coverage > 0.f) Blend(x, y, coverage, color);
        }
}

void SpritePainter::Blend(int x, int y, float coverage, Vec4 color) {
    Vec4& pixel = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x];
    const float alpha = std::clamp(color.a, 0.f, 1.f) * coverage;
    if (PaintMode == Mode::Erase) {
        // Scaling all four channels keeps the colour multiplied by its alpha. Only the alpha of
        // `color` counts here.
        pixel *= 1.f - alpha;
        return;
    }
    // The usual "over" blend for colour multiplied by alpha. Painting alpha 0.5 over alpha 0.5
    // leaves 0.5 + 0.5 * 0.5 = 0.75.
    pixel = Vec4{glm::clamp(Vec3{color}, Vec3{0.f}, Vec3{1.f}) * alpha, alpha} + pixel * (1.f - alpha);
}

Vec4 SpritePainter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Vec4{0.f};
    const Vec4 pixel = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x];
    return pixel.a > 0.f ? Vec4{Vec3{pixel} / pixel.a, pixel.a} : Vec4{0.f};
}

// Transparent pixels take the colour of their painted neighbours (white when there are none), so that
// filtering at a shape's edge does not darken it.
std::shared_ptr<const Sprite> SpritePainter::ToSprite(std::string name, Vec4 border) const {
    // Colours are divided by alpha into a separate buffer first, so the neighbour search reads
    // painted colours and never ones it has filled in itself.
    std::vector<Vec4> straight(_pixels.size());
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const Vec4 pixel = _pixels[i];
        straight[i] = pixel.a > 0.f ? Vec4{Vec3{pixel} / pixel.a, pixel.a} : Vec4{0.f};
    }
    const auto at = [&](int x, int y) {
        return straight[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x];
    };
    const auto bled = [&](int x, int y) {
        const Vec4 own = at(x, y);
        if (own.a > 0.f) return own;
        Vec3 sum{0.f};
        int count = 0;
        // The ranges stop at the canvas border, so corner pixels look at fewer neighbours. The
        // colour spreads by one pixel only.
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, _height - 1); ++ny)
            for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, _width - 1); ++nx) {
                const Vec4 neighbour = at(nx, ny);
                if (neighbour.a <= 0.f) continue;
                sum += Vec3{neighbour};
                ++count;
            }
        // Alpha stays 0, so the borrowed colour does not make the pixel visible.
        return count > 0 ? Vec4{sum / static_cast<float>(count), 0.f} : Vec4{1.f, 1.f, 1.f, 0.f};
    };
    std::vector<std::uint8_t> rgba;
    rgba.reserve(_pixels.size() * 4u);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // Clear can store values outside 0 to 1, and without the clamp they would wrap round
            // in the cast to a byte.
            const Vec4 color = glm::clamp(bled(x, y), Vec4{0.f}, Vec4{1.f});
            for (int c = 0; c < 4; ++c)
                rgba.push_back(static_cast<std::uint8_t>(std::lround(color[c] * 255.f)));
        }
    return std::make_shared<const Sprite>(_width, _height, std::move(rgba), std::move(name), border);
}

}  // namespace engine
