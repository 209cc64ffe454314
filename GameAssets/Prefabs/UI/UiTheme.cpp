/*
 * Turns the designer's JSON into the values and sprites that give the interface its look. The
 * constructor first reads each section over the defaults from the header, then paints the shared
 * sprites, because their radii come from the layout values just read. The painting helpers use
 * white and grey only, which leaves the colour to whichever image shows the sprite. Later lookups
 * go to the stored copy of the JSON, and icons are fetched on first request and kept.
 */
#include "GameAssets/Prefabs/UI/UiTheme.h"

#include "Engine/UI/SpritePainter.h"
#include "GameAssets/Design/DesignData.h"

#include <algorithm>

namespace {

// Accepts only an array of exactly two numbers. Anything else, such as [1280] or [1280, "720"],
// gives the whole fallback, so a half-read pair cannot occur.
engine::Vec2 ReadVec2(const engine::Json& node, const char* key, engine::Vec2 fallback) {
    const engine::Json& v = design::Child(node, key);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>()};
}

constexpr engine::Vec4 Grey(float v, float a = 1.f) {
    return {v, v, v, a};
}

// Paints a faint full-size shape, then an opaque one inset by 2 pixels, which leaves a soft rim.
// The image is just large enough for slicing: radius 22 gives 52 pixels with borders of 24, so 4
// pixels in the middle stretch while the corners keep their shape.
std::shared_ptr<const engine::Sprite> MakePanel(float radius) {
    const int size = static_cast<int>(radius * 2.f + 8.f);
    const float s = static_cast<float>(size);
    engine::SpritePainter painter(size, size);
    painter.FillRoundedRect({0.f, 0.f, s, s}, radius, Grey(1.f, 0.35f));
    painter.FillRoundedRect({2.f, 2.f, s - 4.f, s - 4.f}, radius - 2.f, Grey(1.f));
    const float b = radius + 2.f;
    return painter.ToSprite("ui_panel", engine::Vec4{b, b, b, b});
}

// The bright face is 6 pixels shorter than the dark shape beneath it, and the strip left uncovered
// forms the lip.
std::shared_ptr<const engine::Sprite> MakeButton(float radius) {
    const int size = static_cast<int>(radius * 2.f + 8.f);
    const float s = static_cast<float>(size);
    engine::SpritePainter painter(size, size);
    painter.FillRoundedRect({0.f, 0.f, s, s}, radius, Grey(0.55f));
    painter.FillRoundedRect({0.f, 0.f, s, s - 6.f}, radius, Grey(1.f));
    painter.FillRoundedRect({4.f, 3.f, s - 8.f, s * 0.42f}, radius - 4.f, Grey(1.f, 0.35f));
    const float b = radius + 2.f;
    return painter.ToSprite("ui_button", engine::Vec4{b, b + 4.f, b, b});
}

// Fills a solid shape, then erases its inside so that only a ring remains. The hole's corner
// radius shrinks by the thickness to keep the ring even around the corners: 22 - 4 = 18. At radius
// 4 that would be 0, so it is held at 1.
std::shared_ptr<const engine::Sprite> MakeFrame(float radius, float thickness) {
    const int size = static_cast<int>(radius * 2.f + 8.f);
    const float s = static_cast<float>(size);
    engine::SpritePainter painter(size, size);
    painter.FillRoundedRect({0.f, 0.f, s, s}, radius, Grey(1.f));
    painter.PaintMode = engine::SpritePainter::Mode::Erase;
    painter.FillRoundedRect({thickness, thickness, s - 2.f * thickness, s - 2.f * thickness},
                            std::max(1.f, radius - thickness), Grey(1.f));
    const float b = radius + 2.f;
    return painter.ToSprite("ui_frame", engine::Vec4{b, b, b, b});
}

// Stacks twelve faint discs of shrinking radius. The rim is covered by one disc and the centre by
// all twelve, so with ordinary alpha blending the opacity climbs from 0.07 to about 0.58 (1 -
// 0.93^12).
std::shared_ptr<const engine::Sprite> MakeGlow(int size) {
    engine::SpritePainter painter(size, size);
    const float c = static_cast<float>(size) * 0.5f;
    for (int i = 0; i < 12; ++i) {
        const float r = c * (1.f - static_cast<float>(i) / 12.f);
        painter.FillCircle({c, c}, r, Grey(1.f, 0.07f));
    }
    return painter.ToSprite("ui_glow");
}

}  // namespace

// JSON that is not an object is replaced by an empty one, so the section lookups still have an
// object to search. Every read passes the member's present value as its fallback, which keeps the
// defaults in one place, the header.
UiTheme::UiTheme(const engine::Json& ui) : _values(ui.is_object() ? ui : engine::Json::object()) {
    const engine::Json& c = Section("colors");
    UiPalette& p = Colors;
    p.Panel = design::Color(c, "panel", p.Panel);
    p.PanelLight = design::Color(c, "panelLight", p.PanelLight);
    p.PanelBorder = design::Color(c, "panelBorder", p.PanelBorder);
    p.Accent = design::Color(c, "accent", p.Accent);
    p.AccentDark = design::Color(c, "accentDark", p.AccentDark);
    p.Warning = design::Color(c, "warning", p.Warning);
    p.Danger = design::Color(c, "danger", p.Danger);
    p.Gold = design::Color(c, "gold", p.Gold);
    p.Text = design::Color(c, "text", p.Text);
    p.TextDim = design::Color(c, "textDim", p.TextDim);
    p.TextDark = design::Color(c, "textDark", p.TextDark);
    p.Neutral = design::Color(c, "neutral", p.Neutral);
    p.Disabled = design::Color(c, "disabled", p.Disabled);
    p.Shade = design::Color(c, "shade", p.Shade);
    p.Chip = design::Color(c, "chip", p.Chip);
    p.RageFill = design::Color(c, "rageFill", p.RageFill);
    p.RageTrack = design::Color(c, "rageTrack", p.RageTrack);
    p.Highlight = design::Color(c, "highlight", p.Highlight);
    p.Dirt = design::Color(c, "dirt", p.Dirt);

    const engine::Json& f = Section("fonts");
    Fonts.Logo = design::Float(f, "logo", Fonts.Logo);
    Fonts.Title = design::Float(f, "title", Fonts.Title);
    Fonts.Heading = design::Float(f, "heading", Fonts.Heading);
    Fonts.Body = design::Float(f, "body", Fonts.Body);
    Fonts.Small = design::Float(f, "small", Fonts.Small);
    Fonts.Hud = design::Float(f, "hud", Fonts.Hud);
    Fonts.Button = design::Float(f, "button", Fonts.Button);
    Fonts.Timer = design::Float(f, "timer", Fonts.Timer);

    const engine::Json& l = Section("layout");
    Layout.Margin = design::Float(l, "margin", Layout.Margin);
    Layout.Padding = design::Float(l, "padding", Layout.Padding);
    // The radius sets the size of the painted sprites, so the limits keep the panel image between
    // 16 and 136 pixels a side.
    Layout.Radius = std::clamp(design::Float(l, "radius", Layout.Radius), 4.f, 64.f);
    Layout.ButtonHeight = design::Float(l, "buttonHeight", Layout.ButtonHeight);
    Layout.MenuColumnWidth = design::Float(l, "menuColumnWidth", Layout.MenuColumnWidth);
    Layout.SubScreenSize = {design::Float(l, "subScreenWidth", Layout.SubScreenSize.x),
                            design::Float(l, "subScreenHeight", Layout.SubScreenSize.y)};
    Layout.ChipHeight = design::Float(l, "chipHeight", Layout.ChipHeight);
    Layout.PauseButtonSize = design::Float(l, "pauseButtonSize", Layout.PauseButtonSize);

    const engine::Json& canvas = Section("canvas");
    ReferenceResolution = ReadVec2(canvas, "referenceResolution", ReferenceResolution);
    MatchWidthOrHeight =
        std::clamp(design::Float(canvas, "matchWidthOrHeight", MatchWidthOrHeight), 0.f, 1.f);
    SortOrder = design::Int(canvas, "sortOrder", SortOrder);
    // A rate of 0 or less in the file becomes 1, so neither frame rate can be zero.
    MenuSceneFrameRate = std::max(1, design::Int(canvas, "menuSceneFrameRate", MenuSceneFrameRate));
    MenuFrameRate = std::max(1, design::Int(canvas, "menuFrameRate", MenuFrameRate));
    FitReference = design::Bool(canvas, "fitReference", FitReference);

    // Has to follow the layout section: painted earlier, the sprites would use the default radius
    // and chip height instead of the designer's.
    PanelSprite = MakePanel(Layout.Radius);
    ButtonSprite = MakeButton(Layout.Radius * 0.8f);
    FrameSprite = MakeFrame(Layout.Radius, 4.f);
    // MakePanel adds 2 to the radius for its border, so 2 is taken off here. A chip height of 60
    // gives radius 28 and borders of 30, half the height, and the rounded ends meet as a pill.
    ChipSprite = MakePanel(Layout.ChipHeight * 0.5f - 2.f);
    SoftGlow = MakeGlow(128);
}

// The result can point into the theme's own JSON, so do not keep the reference longer than the
// theme.
const engine::Json& UiTheme::Section(const char* key) const {
    return design::Child(_values, key);
}

std::string UiTheme::Text(const char* key, const std::string& fallback) const {
    return design::Text(Section("texts"), key, fallback);
}

// The map lookup inserts an empty pointer for a new kind, which is then filled; later calls share
// that sprite. The map is mutable because this const method writes to it.
std::shared_ptr<const engine::Sprite> UiTheme::Icon(engine::IconKind kind) const {
    auto& sprite = _icons[kind];
    if (!sprite) sprite = engine::SpriteLibrary::Icon(kind, 128);
    return sprite;
}
