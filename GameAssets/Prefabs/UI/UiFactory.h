#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/UI/TextAnchor.h"
#include "GameAssets/Prefabs/UI/UiTheme.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class World;
}  // namespace engine

// Makes interface elements in the theme's look. Positions and sizes are canvas units; anchors and pivots
// are fractions of the parent's rectangle (0,0 lower left).
class UiFactory {
public:
    UiFactory(engine::World& world, std::shared_ptr<const UiTheme> theme,
              std::shared_ptr<engine::AudioClip> clickClip = nullptr);

    engine::World& World() const { return _world; }
    const UiTheme& Theme() const { return *_theme; }
    const std::shared_ptr<const UiTheme>& ThemePtr() const { return _theme; }
    const std::shared_ptr<engine::AudioClip>& ClickClip() const { return _clickClip; }

    // An element filling its parent, inset by `margin`.
    engine::GameObject& Stretched(const std::string& name, engine::GameObject& parent,
                                  float margin = 0.f) const;
    // A fixed-size element whose pivot sits on `anchor` of the parent, `offset` away from it.
    engine::GameObject& Placed(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                               engine::Vec2 offset, engine::Vec2 size) const;
    // Anchored between two points of the parent; `inset` is (left, bottom, right, top).
    engine::GameObject& Spanned(const std::string& name, engine::GameObject& parent, engine::Vec2 anchorMin,
                                engine::Vec2 anchorMax, engine::Vec4 inset) const;

    // A sliced panel image on `object`; panels do not take presses unless `blocking`.
    engine::Image& Panel(engine::GameObject& object, engine::Vec4 color, bool blocking = false) const;
    // A panel with a thin coloured rim, made as a child frame image.
    engine::Image& FramedPanel(engine::GameObject& object, engine::Vec4 fill, engine::Vec4 rim) const;
    engine::Image& Picture(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite,
                           engine::Vec4 color = engine::Vec4{1.f}) const;
    engine::Text& Label(engine::GameObject& object, const std::string& text, float fontSize,
                        engine::Vec4 color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                        bool bold = true) const;
    // An icon element placed like Placed, its picture kept square.
    engine::Image& IconAt(const std::string& name, engine::GameObject& parent,
                          std::shared_ptr<const engine::Sprite> sprite, engine::Vec2 anchor,
                          engine::Vec2 offset, float size, engine::Vec4 color = engine::Vec4{1.f}) const;

    // A pressable element on `object` in the button look, tinted `color`, with the click sound. `onClick`
    // runs after the sound. The button's own face is its target graphic.
    engine::Button& ButtonOn(engine::GameObject& object, engine::Vec4 color,
                             std::function<void()> onClick) const;
    // A button with a centred caption (and an icon left of it when given). Returns the button; its caption
    // is the child named "Caption".
    engine::Button& CaptionButton(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                                  engine::Vec2 offset, engine::Vec2 size, engine::Vec4 color,
                                  const std::string& caption, std::function<void()> onClick,
                                  std::shared_ptr<const engine::Sprite> icon = nullptr,
                                  engine::Vec4 captionColor = engine::Vec4{1.f}) const;

    // A dark pill with an icon at its left and a value label; returns the label.
    engine::Text& Counter(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                          engine::Vec2 offset, float width, std::shared_ptr<const engine::Sprite> icon,
                          engine::Vec4 iconColor) const;

    static engine::RectTransform& Rect(engine::GameObject& object);

private:
    engine::World& _world;
    std::shared_ptr<const UiTheme> _theme;
    std::shared_ptr<engine::AudioClip> _clickClip;
};
