/*
 * Builds interface objects in a world from one theme, so screens share sprites, fonts and colours.
 * The placing methods create a child object with its RectTransform, the dressing methods add an
 * image, text or button to an object that exists, and IconAt, CaptionButton and Counter combine
 * both. The methods are const and keep no record of what they build; callers get a reference to
 * the new part and adjust it from there.
 */
#include "GameAssets/Prefabs/UI/UiFactory.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "GameAssets/UI/Common/Scripts/ButtonSound.h"

#include <algorithm>

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;

// The world is held by reference and must outlive the factory. The theme is used without a check,
// so it must not be null, while a null click clip just means buttons without sound.
UiFactory::UiFactory(engine::World& world, std::shared_ptr<const UiTheme> theme,
                     std::shared_ptr<engine::AudioClip> clickClip)
    : _world(world), _theme(std::move(theme)), _clickClip(std::move(clickClip)) {}

// Reuses the RectTransform when there is one, so it can be called on objects from the placing
// methods without adding a second.
engine::RectTransform& UiFactory::Rect(GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return *rect;
    return object.AddComponent<engine::RectTransform>();
}

GameObject& UiFactory::Stretched(const std::string& name, GameObject& parent, float margin) const {
    GameObject& object = _world.CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().StretchToParent(margin);
    return object;
}

GameObject& UiFactory::Placed(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 offset,
                              Vec2 size) const {
    GameObject& object = _world.CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().PlaceAt(anchor, offset, size);
    return object;
}

GameObject& UiFactory::Spanned(const std::string& name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax,
                               Vec4 inset) const {
    GameObject& object = _world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.AnchorMin = anchorMin;
    rect.AnchorMax = anchorMax;
    // The offset below holds for a centred pivot alone; another pivot would shift the rectangle.
    rect.Pivot = {0.5f, 0.5f};
    // With the pivot in the middle, the offset centres the inset rectangle.
    rect.SizeDelta = {-(inset.x + inset.z), -(inset.y + inset.w)};
    // Half the difference of opposite insets moves the centre. With insets of 10 on the left and
    // 30 on the right, the width shrinks by 40 and the centre moves 10 to the left, so each edge
    // ends up at its own inset.
    rect.AnchoredPosition = {(inset.x - inset.z) * 0.5f, (inset.y - inset.w) * 0.5f};
    return object;
}

engine::Image& UiFactory::Panel(GameObject& object, Vec4 color, bool blocking) const {
    auto& image = object.AddComponent<engine::Image>();
    image.Sprite = _theme->PanelSprite;
    image.Type = engine::ImageType::Sliced;
    image.Color = color;
    image.RaycastTarget = blocking;
    return image;
}

// The rim needs an object of its own because the panel's image already sits on this one. It
// ignores raycasts, which leaves blocking to the panel, and the panel is what the caller gets
// back.
engine::Image& UiFactory::FramedPanel(GameObject& object, Vec4 fill, Vec4 rim) const {
    engine::Image& panel = Panel(object, fill);
    GameObject& frame = Stretched("Rim", object);
    auto& image = frame.AddComponent<engine::Image>();
    image.Sprite = _theme->FrameSprite;
    image.Type = engine::ImageType::Sliced;
    image.Color = rim;
    image.RaycastTarget = false;
    return panel;
}

engine::Image& UiFactory::Picture(GameObject& object, std::shared_ptr<const engine::Sprite> sprite,
                                  Vec4 color) const {
    auto& image = object.AddComponent<engine::Image>();
    image.Sprite = std::move(sprite);
    image.Color = color;
    image.PreserveAspect = true;
    // Pictures let input through, so an icon on a button doesn't take the press from it.
    image.RaycastTarget = false;
    return image;
}

engine::Text& UiFactory::Label(GameObject& object, const std::string& text, float fontSize, Vec4 color,
                               engine::TextAnchor alignment, bool bold) const {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.FontSize = fontSize;
    label.Color = color;
    label.Alignment = alignment;
    label.Bold = bold;
    return label;
}

engine::Image& UiFactory::IconAt(const std::string& name, GameObject& parent,
                                 std::shared_ptr<const engine::Sprite> sprite, Vec2 anchor, Vec2 offset,
                                 float size, Vec4 color) const {
    GameObject& object = Placed(name, parent, anchor, offset, {size, size});
    // Icons are placed by their centre.
    Rect(object).Pivot = {0.5f, 0.5f};
    return Picture(object, std::move(sprite), color);
}

engine::Button& UiFactory::ButtonOn(GameObject& object, Vec4 color, std::function<void()> onClick) const {
    auto& face = object.AddComponent<engine::Image>();
    face.Sprite = _theme->ButtonSprite;
    face.Type = engine::ImageType::Sliced;
    face.Color = color;
    auto& button = object.AddComponent<engine::Button>();
    // The state colours below act on this image, so the face has to exist before the button is set
    // up.
    button.TargetGraphic = &face;
    button.Colors.Pressed = {0.72f, 0.72f, 0.72f, 1.f};
    button.Colors.Disabled = {0.6f, 0.6f, 0.6f, 0.7f};
    if (_clickClip) {
        auto& sound = object.AddComponent<ButtonSound>();
        sound.SetSceneRefs({_clickClip});
        // The listener holds a Ref and tests it on each click, since the sound component may be
        // gone by then; a raw pointer could dangle.
        const engine::Ref<ButtonSound> soundRef(&sound);
        button.OnClick.AddListener([soundRef] {
            if (soundRef) soundRef->PlaySound();
        });
    }
    button.OnClick.AddListener(std::move(onClick));
    return button;
}

engine::Button& UiFactory::CaptionButton(const std::string& name, GameObject& parent, Vec2 anchor,
                                         Vec2 offset, Vec2 size, Vec4 color, const std::string& caption,
                                         std::function<void()> onClick,
                                         std::shared_ptr<const engine::Sprite> icon,
                                         Vec4 captionColor) const {
    GameObject& object = Placed(name, parent, anchor, offset, size);
    engine::Button& button = ButtonOn(object, color, std::move(onClick));
    const float iconSize = size.y * 0.56f;
    // Bold capitals run about 0.72 of the font size wide; long captions shrink to fit on one line.
    const float room = size.x - (icon ? iconSize + size.y * 0.3f : 8.f) - 12.f;
    // For a 300 by 100 button without an icon the room is 280, so ten characters allow a font size
    // of about 38.9. The minimum of 1 avoids dividing by zero for an empty caption. The size
    // counts bytes, so UTF-8 letters outside ASCII shrink the text more than needed.
    const float fitting = room / (0.72f * static_cast<float>(std::max<std::size_t>(1, caption.size())));
    const float fontSize = std::min({_theme->Fonts.Button, size.y * 0.42f, fitting});
    // The left inset equals the space that was taken off the room above; change both together or
    // the text may run under the icon. The inset of 6 shifts the caption's centre by 3, the same
    // as the icon's offset, which keeps the two level.
    GameObject& captionObject = Spanned("Caption", object, {0.f, 0.f}, {1.f, 1.f},
                                        {icon ? iconSize + size.y * 0.3f : 8.f, 6.f, 8.f, 0.f});
    Label(captionObject, caption, fontSize, captionColor);
    // The icon pointer is moved away in this block, so the tests of it above must stay ahead of
    // it.
    if (icon) {
        // The icon leads the caption; both are centred together by leaving the caption's left free.
        IconAt("Icon", object, std::move(icon), {0.f, 0.5f}, {size.y * 0.22f + iconSize * 0.5f, 3.f},
               iconSize, captionColor);
    }
    return button;
}

engine::Text& UiFactory::Counter(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 offset,
                                 float width, std::shared_ptr<const engine::Sprite> icon,
                                 Vec4 iconColor) const {
    const float height = _theme->Layout.ChipHeight;
    GameObject& chip = Placed(name, parent, anchor, offset, {width, height});
    auto& background = chip.AddComponent<engine::Image>();
    background.Sprite = _theme->ChipSprite;
    background.Type = engine::ImageType::Sliced;
    background.Color = _theme->Colors.Chip;
    background.RaycastTarget = false;
    const float iconSize = height * 0.78f;
    // At a chip height of 50 the icon is 39 wide and centred at 27, so it ends at 46.5, clear of
    // the value that starts at 54.
    IconAt("Icon", chip, std::move(icon), {0.f, 0.5f}, {height * 0.5f + 2.f, 0.f}, iconSize, iconColor);
    GameObject& valueObject =
        Spanned("Value", chip, {0.f, 0.f}, {1.f, 1.f}, {height + 4.f, 0.f, height * 0.4f, 0.f});
    // The label starts at "0" and is returned so that the caller can set the real value; the chip
    // itself is reached through its parent.
    return Label(valueObject, "0", _theme->Fonts.Hud, _theme->Colors.Text, engine::TextAnchor::MiddleLeft);
}
