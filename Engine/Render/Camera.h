#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

#include <optional>

namespace engine {

class World;

struct CameraRay {
    Vec3 origin;
    Vec3 direction;  // unit length
};

// A perspective camera looking along its object's forward (+z), +x to the right of the picture.
class Camera : public Component {
public:
    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    // On a picture narrower than this width-to-height ratio (a phone held upright) the view widens
    // upward and downward so that it stays as wide as it is at this ratio. 0 keeps the vertical view.
    float NarrowestAspect() const { return _narrowestAspect; }
    void SetNarrowestAspect(float aspect);
    // The vertical view, in degrees, of a picture of this width-to-height ratio.
    float VerticalFieldOfView(float aspect) const;
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip);
    // A flagged camera is the main one ahead of any other.
    bool IsMainFlag() const { return _mainFlag; }
    void SetMainFlag(bool main) { _mainFlag = main; }

    // The enabled camera on an active object that is flagged main, or else the first one enabled.
    static Camera* Main(const World& world);

    void OnEnable() override;
    void OnDisable() override;

    // World space to the renderer's eye space (right-handed, looking down -z).
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }

    // Pixels with y growing upward; z is the distance in front of the camera. Empty behind the camera.
    std::optional<Vec3> WorldToScreenPoint(const Vec3& world, const Vec2& screenSize) const;
    CameraRay ScreenPointToRay(const Vec2& screenPoint, const Vec2& screenSize) const;

private:
    float _fieldOfView = 60.f;
    float _narrowestAspect = 0.f;
    float _near = 0.3f;
    float _far = 500.f;
    bool _mainFlag = false;
};

}  // namespace engine
