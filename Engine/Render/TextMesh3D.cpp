/*
 * Projects a label's world position to a pixel anchor and line height, and keeps the label listed
 * in the RenderRegistry between enabling and disabling.
 */
#include "Engine/Render/TextMesh3D.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float MIN_PIXEL_HEIGHT = 2.f;
}

std::optional<LabelPlacement> TextMesh3D::Place(const Camera& camera, const Vec2& screenSize) const {
    const auto point = camera.WorldToScreenPoint(transform().Position(), screenSize);
    if (!point || point->z < camera.NearClip()) return std::nullopt;
    const float fieldOfView = camera.VerticalFieldOfView(screenSize.x / std::max(1.f, screenSize.y));
    // The view is 2 * depth * tan(fov / 2) high at this depth. With a 90 degree field, depth 10
    // and 1000 pixel rows, one pixel covers 0.02 units, so a size of 0.5 becomes 25 pixels.
    const float worldPerPixel =
        2.f * point->z * std::tan(glm::radians(fieldOfView) * 0.5f) / std::max(1.f, screenSize.y);
    const float pixelHeight = _size / worldPerPixel;
    if (pixelHeight < MIN_PIXEL_HEIGHT || _text.empty()) return std::nullopt;
    return LabelPlacement{Vec2(point->x, point->y), pixelHeight, point->z};
}

void TextMesh3D::OnEnable() {
    GetWorld().Service<RenderRegistry>().Add(*this);
}
void TextMesh3D::OnDisable() {
    GetWorld().Service<RenderRegistry>().Remove(*this);
}

}  // namespace engine
