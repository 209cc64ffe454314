#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

#include <optional>
#include <string>

namespace engine {

class Camera;

enum class TextAlignment { Left, Center, Right };

// Where a label lands on the screen.
struct LabelPlacement {
    Vec2 anchor;        // pixels, y growing upward: the text's vertical middle at its aligned edge
    float pixelHeight;  // line height on screen
    float depth;        // distance in front of the camera
};

// A text label in the 3D scene at its object's position, always facing the camera.
class TextMesh3D : public Component {
public:
    TextMesh3D() = default;
    explicit TextMesh3D(std::string text, const Vec4& color = Vec4(1.f), float size = 0.5f)
        : _text(std::move(text)), _color(color), _size(size) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const Vec4& Color() const { return _color; }
    void SetColor(const Vec4& color) { _color = color; }
    // Height of a line in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size > 0.f ? size : 0.f; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    // A dark outline keeps the label readable on any background.
    bool Outline() const { return _outline; }
    void SetOutline(bool outline) { _outline = outline; }

    // Empty when the label is behind the camera or too small to read.
    std::optional<LabelPlacement> Place(const Camera& camera, const Vec2& screenSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _text;
    Vec4 _color{1.f};
    float _size = 0.5f;
    TextAlignment _alignment = TextAlignment::Center;
    bool _outline = true;
};

}  // namespace engine
