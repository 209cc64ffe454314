/*
 * Computes a camera's view and projection and converts between world and screen points. Both
 * conversions use the same widened field of view and the same screen convention, with y growing
 * upward, so they undo each other. Enabled cameras enter the world's RenderRegistry, which Main
 * searches.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/World.h"
#include "Engine/Render/RenderRegistry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = std::clamp(degrees, 1.f, 179.f);
}

void Camera::SetNarrowestAspect(float aspect) {
    _narrowestAspect = std::max(0.f, aspect);
}

// Below the narrowest aspect the vertical angle grows to keep the horizontal view as wide as it
// was there. With 60 degrees, a narrowest aspect of 1.6 and an aspect of 0.8, tan(30) doubles to
// about 1.155, giving about 98 degrees.
float Camera::VerticalFieldOfView(float aspect) const {
    aspect = std::max(aspect, 0.0001f);
    if (aspect >= _narrowestAspect) return _fieldOfView;
    const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f) * _narrowestAspect / aspect;
    return std::min(glm::degrees(2.f * std::atan(tanHalf)), 179.f);
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _near = std::max(0.001f, nearClip);
    // Uses the near plane just clamped, so the far plane is kept beyond it.
    _far = std::max(_near + 0.001f, farClip);
}

void Camera::OnEnable() {
    GetWorld().Service<RenderRegistry>().Add(*this);
}

void Camera::OnDisable() {
    if (auto* registry = GetWorld().FindService<RenderRegistry>()) registry->Remove(*this);
}

// An enabled camera with the main flag wins, otherwise the first enabled one; null when there is
// none.
Camera* Camera::Main(const World& world) {
    const RenderRegistry* registry = world.FindService<RenderRegistry>();
    if (registry == nullptr) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : registry->Cameras()) {
        if (!camera->Enabled()) continue;
        if (camera->IsMainFlag()) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // The transform's scale is left out, so a scaled object does not distort the view.
    const Mat4 cameraToWorld = glm::translate(Mat4(1.f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Our forward is +z; the renderer's eye looks down -z, so mirror z.
    return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(VerticalFieldOfView(aspect)), std::max(aspect, 0.0001f), _near,
                            _far);
}

std::optional<Vec3> Camera::WorldToScreenPoint(const Vec3& world, const Vec2& screenSize) const {
    const Vec4 eye = ViewMatrix() * Vec4(world, 1.f);
    const float depth = -eye.z;
    // Points level with or behind the eye have no screen position; dividing by w would mirror
    // those behind.
    if (depth <= 0.f) return std::nullopt;
    const Vec4 clip = ProjectionMatrix(screenSize.x / std::max(1.f, screenSize.y)) * eye;
    const Vec2 ndc = Vec2(clip) / clip.w;
    return Vec3((ndc.x * 0.5f + 0.5f) * screenSize.x, (ndc.y * 0.5f + 0.5f) * screenSize.y, depth);
}

CameraRay Camera::ScreenPointToRay(const Vec2& screenPoint, const Vec2& screenSize) const {
    const Vec2 ndc = screenPoint / glm::max(screenSize, Vec2(1.f)) * 2.f - 1.f;
    const float aspect = screenSize.x / std::max(1.f, screenSize.y);
    const float tanHalf = std::tan(glm::radians(VerticalFieldOfView(aspect)) * 0.5f);
    // Built in the camera's own space, where forward is +z, so no mirroring is needed. The
    // screen's centre gives (0, 0, 1), straight ahead.
    const Vec3 local(ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.f);
    const Transform& t = transform();
    return {t.Position(), glm::normalize(t.Rotation() * local)};
}

}  // namespace engine
