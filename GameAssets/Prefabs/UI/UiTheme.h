#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/SpriteLibrary.h"

#include <map>
#include <memory>
#include <string>

// Colours of the interface, read from the "colors" section of ui.json.
struct UiPalette {
    engine::Vec4 Panel{0.06f, 0.08f, 0.1f, 0.88f};
    engine::Vec4 PanelLight{0.12f, 0.15f, 0.19f, 0.94f};
    engine::Vec4 PanelBorder{0.55f, 1.f, 0.23f, 1.f};
    engine::Vec4 Accent{0.55f, 1.f, 0.23f, 1.f};
    engine::Vec4 AccentDark{0.24f, 0.56f, 0.08f, 1.f};
    engine::Vec4 Warning{1.f, 0.54f, 0.12f, 1.f};
    engine::Vec4 Danger{0.94f, 0.23f, 0.23f, 1.f};
    engine::Vec4 Gold{1.f, 0.79f, 0.24f, 1.f};
    engine::Vec4 Text{1.f, 1.f, 1.f, 1.f};
    engine::Vec4 TextDim{0.68f, 0.72f, 0.77f, 1.f};
    engine::Vec4 TextDark{0.05f, 0.07f, 0.03f, 1.f};
    engine::Vec4 Neutral{0.23f, 0.27f, 0.32f, 1.f};
    engine::Vec4 Disabled{0.29f, 0.31f, 0.34f, 1.f};
    engine::Vec4 Shade{0.f, 0.f, 0.f, 0.7f};
    engine::Vec4 Chip{0.04f, 0.05f, 0.07f, 0.78f};
    engine::Vec4 RageFill{1.f, 0.24f, 0.12f, 1.f};
    engine::Vec4 RageTrack{0.16f, 0.05f, 0.04f, 1.f};
    engine::Vec4 Highlight{1.f, 0.79f, 0.24f, 1.f};
    engine::Vec4 Dirt{0.29f, 0.23f, 0.13f, 1.f};
};

// Font sizes in canvas units (the canvas is 720 units high).
struct UiFontSizes {
    float Logo = 92.f;
    float Title = 60.f;
    float Heading = 38.f;
    float Body = 28.f;
    float Small = 21.f;
    float Hud = 32.f;
    float Button = 32.f;
    float Timer = 96.f;
};

struct UiMetrics {
    float Margin = 22.f;
    float Padding = 18.f;
    float Radius = 22.f;
    float ButtonHeight = 84.f;
    float MenuColumnWidth = 300.f;
    engine::Vec2 SubScreenSize{900.f, 592.f};
    float ChipHeight = 60.f;
    float PauseButtonSize = 84.f;
};

// The look of every screen: designer values from ui.json and the sprites made from them, shared by the
// screen builders.
class UiTheme {
public:
    explicit UiTheme(const engine::Json& ui);

    const engine::Json& Values() const { return _values; }
    const engine::Json& Section(const char* key) const;
    // A text of the "texts" section, or `fallback`.
    std::string Text(const char* key, const std::string& fallback) const;

    UiPalette Colors;
    UiFontSizes Fonts;
    UiMetrics Layout;
    engine::Vec2 ReferenceResolution{1280.f, 720.f};
    float MatchWidthOrHeight = 1.f;
    bool FitReference = true;
    int SortOrder = 10;
    // Times a second the 3D view behind the menus is redrawn, and the menus themselves.
    int MenuSceneFrameRate = 10;
    int MenuFrameRate = 30;

    // Rounded panel with a fine light rim and a darker foot, white so that an image colour tints it. Sliced.
    std::shared_ptr<const engine::Sprite> PanelSprite;
    // Rounded button face with a top shine and a darker lip, white based. Sliced.
    std::shared_ptr<const engine::Sprite> ButtonSprite;
    // Rounded outline only. Sliced.
    std::shared_ptr<const engine::Sprite> FrameSprite;
    // A pill for counters. Sliced.
    std::shared_ptr<const engine::Sprite> ChipSprite;
    std::shared_ptr<const engine::Sprite> SoftGlow;

    // Library icons, one sprite per kind, white.
    std::shared_ptr<const engine::Sprite> Icon(engine::IconKind kind) const;

private:
    engine::Json _values;
    mutable std::map<engine::IconKind, std::shared_ptr<const engine::Sprite>> _icons;
};
