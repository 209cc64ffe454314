/*
 * Queues the game's interface into Dear ImGui's draw lists; the GL drawing happens later, when
 * ImGui's data is rendered. DrawUi sets up the pixel mapping, drops dead textures and updates the
 * layout, then walks the canvases into the background list, adds the focus ring above them and
 * puts the debug controls into the foreground list. Images go through UiTextureCache, which
 * uploads a sprite when it is first drawn, while canvas texts and debug labels share
 * DrawTextBlock. Within a list, what is added later paints over what came before.
 */
#include "Engine/Platform/Sdl/UiDrawer.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/GlUiLayers.h"
#include "Engine/Platform/Sdl/UiFonts.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/DebugGui.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiFocus.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/UiTraversal.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::sdl {
namespace {

// GL textures of the sprites on screen, made on first use and dropped once their sprite is gone.
class UiTextureCache : public Subsystem {
public:
    explicit UiTextureCache(World& /*world*/) {}
    ~UiTextureCache() override {
        // Without a current context the textures went with it.
        if (SDL_GL_GetCurrentContext() == nullptr) return;
        for (const auto& [key, entry] : _textures) glDeleteTextures(1, &entry.Texture);
    }

    // Returns the sprite's texture, uploading it on the first call; a fresh upload leaves the
    // texture bound. The address alone does not prove a match: a new sprite can be allocated where
    // a dead one was, so the stored owner must still be this very sprite. Otherwise the stale
    // texture is deleted and made anew.
    ImTextureID TextureFor(const std::shared_ptr<const Sprite>& sprite) {
        auto it = _textures.find(sprite.get());
        if (it != _textures.end() && it->second.Owner.lock() == sprite) return Id(it->second.Texture);
        if (it != _textures.end()) {
            glDeleteTextures(1, &it->second.Texture);
            _textures.erase(it);
        }
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Unpack state belongs to the context, so values left by another upload are reset before
        // the sprite's tightly packed rows are read.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        Upload(*sprite);
        _textures.emplace(sprite.get(), Entry{sprite, texture});
        return Id(texture);
    }

    void DropUnused() {
        for (auto it = _textures.begin(); it != _textures.end();) {
            if (!it->second.Owner.expired()) {
                ++it;
                continue;
            }
            glDeleteTextures(1, &it->second.Texture);
            it = _textures.erase(it);
        }
    }

private:
    // The weak pointer lets the cache notice that a sprite is gone without keeping it alive.
    struct Entry {
        std::weak_ptr<const Sprite> Owner;
        GLuint Texture;
    };
    static void Upload(const Sprite& sprite) {
#ifndef __EMSCRIPTEN__  // WebGL has no BGRA upload format
        // Stored as BGRA, a sprite's rectangles take a software rasteriser's span path (as the scene's
        // stretch does), also where they lie over the stretched scene.
        std::vector<std::uint8_t> bgra(sprite.Pixels());
        // Swaps red and blue in a copy, as the sprite itself is const. The bound i + 3 keeps an
        // incomplete last pixel from being read past the end.
        for (std::size_t i = 0; i + 3 < bgra.size(); i += 4) std::swap(bgra[i], bgra[i + 2]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sprite.Width(), sprite.Height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     bgra.data());
#else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sprite.Width(), sprite.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     sprite.Pixels().data());
#endif
    }
    static ImTextureID Id(GLuint texture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): ImGui carries the GL texture name in a pointer
        return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture));
    }

    std::unordered_map<const Sprite*, Entry> _textures;
};

// Limits each channel to 0..1 before packing, since a product of two tints can go beyond it.
ImU32 ToColor(Vec4 color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(color.r, 0.f, 1.f), std::clamp(color.g, 0.f, 1.f),
                                                 std::clamp(color.b, 0.f, 1.f),
                                                 std::clamp(color.a, 0.f, 1.f)));
}

// Maps the world's screen pixels (y upward) to ImGui's display coordinates (y downward).
class ScreenMapping {
public:
    // The world's size is raised to at least 1, so the divisions are defined before a real size is
    // known. A display without extent gets the scale 1.
    explicit ScreenMapping(const World& world) {
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        const float width = static_cast<float>(std::max(world.Input().ScreenWidth(), 1));
        _height = static_cast<float>(std::max(world.Input().ScreenHeight(), 1));
        _scaleX = display.x > 0.f ? display.x / width : 1.f;
        _scaleY = display.y > 0.f ? display.y / _height : 1.f;
    }
    // An upward-y screen rectangle as ImGui corners (upper left, lower right).
    std::pair<ImVec2, ImVec2> FromScreen(const Rect& rect) const {
        // The upper corner comes from the rectangle's far edge in y. With a world height of 1440
        // on a display of 720, the scale is 0.5, and a rectangle at Y 100 with height 40 spans
        // (1440 - 140) * 0.5 = 650 to (1440 - 100) * 0.5 = 670.
        return {ImVec2(rect.X * _scaleX, (_height - rect.Y - rect.Height) * _scaleY),
                ImVec2((rect.X + rect.Width) * _scaleX, (_height - rect.Y) * _scaleY)};
    }
    // A downward-y GUI rectangle as ImGui corners.
    std::pair<ImVec2, ImVec2> FromGui(const Rect& rect) const {
        return {ImVec2(rect.X * _scaleX, rect.Y * _scaleY),
                ImVec2((rect.X + rect.Width) * _scaleX, (rect.Y + rect.Height) * _scaleY)};
    }
    // The vertical scale serves for font sizes, borders and padding, which need a single factor.
    float PixelScale() const { return _scaleY; }

private:
    float _height = 1.f;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
};

// The text is only a view, so its owner has to outlive the DrawTextBlock call.
struct TextBlock {
    std::string_view Text;
    float PixelSize;
    bool Bold;
    bool Wrap;
    TextAnchor Alignment;
    ImU32 Color;
    bool Outline;
    ImU32 OutlineColor;
};

// Splits the text into lines first and draws them second, because the vertical start depends on
// how many lines wrapping produces. Nothing is drawn for empty text, a size below one pixel or a
// missing font. Lines are not cut at the box; a caller that needs that sets a clip rectangle.
void DrawTextBlock(ImDrawList& list, ImVec2 min, ImVec2 max, const TextBlock& block) {
    if (block.Text.empty() || block.PixelSize < 1.f) return;
    ImFont* font = FindUiFont(block.PixelSize, block.Bold);
    if (font == nullptr) return;
    const float width = max.x - min.x;
    // Wrapping takes a factor relative to the font's own size, while measuring and drawing take
    // pixels: a font of size 32 drawn at 24 gives 0.75.
    const float scale = block.PixelSize / font->FontSize;
    struct Line {
        const char* Begin;
        const char* End;
        float Width;
    };
    std::vector<Line> lines;
    const char* cursor = block.Text.data();
    const char* const end = cursor + block.Text.size();
    // Goes on once more after a final line break, so "a\n" counts as two lines, the second one
    // empty.
    for (bool more = true; more;) {
        const char* lineEnd = std::find(cursor, end, '\n');
        more = lineEnd != end;
        const char* part = cursor;
        // The body runs at least once, so an empty paragraph still adds a line and keeps its
        // height.
        do {
            const char* partEnd = lineEnd;
            if (block.Wrap && width > 0.f) {
                partEnd = font->CalcWordWrapPositionA(scale, part, lineEnd, width);
                // This step also guarantees progress; with partEnd equal to part the loop would
                // never end.
                if (partEnd == part && part < lineEnd) ++partEnd;  // one glyph wider than the box
            }
            const float lineWidth = font->CalcTextSizeA(block.PixelSize, FLT_MAX, 0.f, part, partEnd).x;
            lines.push_back({part, partEnd, lineWidth});
            // Spaces at a wrap point are dropped, so they neither indent the next line nor shift
            // its alignment.
            part = partEnd;
            while (part < lineEnd && *part == ' ') ++part;
        } while (part < lineEnd);
        if (more) cursor = lineEnd + 1;
    }
    const Vec2 alignment = AnchorFraction(block.Alignment);
    const float blockHeight = block.PixelSize * static_cast<float>(lines.size());
    // The fraction counts upward while y grows downward, hence the 1 minus. Three lines of 20 in a
    // box of 100 leave 40 free; at 0.5 the text starts 20 below the top. Text taller than the box
    // has negative room and sticks out.
    float y = min.y + (max.y - min.y - blockHeight) * (1.f - alignment.y);
    for (const Line& line : lines) {
        const ImVec2 at(min.x + (width - line.Width) * alignment.x, y);
        if (block.Outline)
            for (const ImVec2 offset : {ImVec2(-1, 0), ImVec2(1, 0), ImVec2(0, -1), ImVec2(0, 1)})
                list.AddText(font, block.PixelSize, ImVec2(at.x + offset.x, at.y + offset.y),
                             block.OutlineColor, line.Begin, line.End);
        list.AddText(font, block.PixelSize, at, block.Color, line.Begin, line.End);
        y += block.PixelSize;
    }
}

// Nine pieces: the corners keep the sprite's border size (shrunk when the rectangle is smaller).
void DrawSliced(ImDrawList& list, ImTextureID texture, const Sprite& sprite, ImVec2 min, ImVec2 max,
                float scale, ImU32 color) {
    const Vec4 border = sprite.Border();  // left, bottom, right, top
    const float width = max.x - min.x;
    const float height = max.y - min.y;
    float left = border.x * scale, right = border.z * scale, top = border.w * scale,
          bottom = border.y * scale;
    // Borders that do not fit are shrunk in proportion: 20 and 20 in a width of 30 are scaled by
    // 0.75 to 15 and 15, which leaves no middle. The test for a positive sum keeps the division
    // defined.
    if (left + right > width && left + right > 0.f) {
        const float shrink = width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (top + bottom > height && top + bottom > 0.f) {
        const float shrink = height / (top + bottom);
        top *= shrink;
        bottom *= shrink;
    }
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {min.y, min.y + top, max.y - bottom, max.y};
    const Vec2 size = sprite.Size();
    // Texture cuts use the unscaled border, so a shrunken corner still shows its whole part of the
    // sprite. The top border comes first in vs, as v = 0 is the upper edge here.
    const float us[4] = {0.f, border.x / size.x, 1.f - border.z / size.x, 1.f};
    const float vs[4] = {0.f, border.w / size.y, 1.f - border.y / size.y, 1.f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Skips pieces without area, such as the middle of a shrunken rectangle or the edge of
            // a side with no border.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            list.AddImage(texture, ImVec2(xs[column], ys[row]), ImVec2(xs[column + 1], ys[row + 1]),
                          ImVec2(us[column], vs[row]), ImVec2(us[column + 1], vs[row + 1]), color);
        }
}

// Shrinks the rectangle around its centre to the sprite's proportions. A 100x50 sprite in 300x100
// has aspect 2 against 3, so each side moves in by (300 - 200) / 2 = 50. Degenerate sizes are left
// as they are, which avoids dividing by zero.
void FitAspect(const Sprite& sprite, ImVec2& min, ImVec2& max) {
    const float width = max.x - min.x;
    const float height = max.y - min.y;
    if (sprite.Width() <= 0 || sprite.Height() <= 0 || width <= 0.f || height <= 0.f) return;
    const float aspect = static_cast<float>(sprite.Width()) / static_cast<float>(sprite.Height());
    if (width / height > aspect) {
        const float inset = (width - height * aspect) * 0.5f;
        min.x += inset;
        max.x -= inset;
    } else {
        const float inset = (height - width / aspect) * 0.5f;
        min.y += inset;
        max.y -= inset;
    }
}

// Aspect fitting comes before filling, so the fill amount is a share of the picture as shown and
// not of the element's box. Sliced images skip the fitting, since their middle is meant to
// stretch.
void DrawImage(ImDrawList& list, UiTextureCache& textures, const Image& image, ImVec2 min, ImVec2 max,
               float scale) {
    const Vec4 color = image.DrawColor();
    if (color.a <= 0.f || max.x <= min.x || max.y <= min.y) return;
    const ImU32 tint = ToColor(color);
    const std::shared_ptr<const Sprite>& sprite = image.Sprite;
    if (sprite && sprite->Width() > 0 && sprite->Height() > 0 && image.PreserveAspect &&
        image.Type != ImageType::Sliced)
        FitAspect(*sprite, min, max);
    ImVec2 uv0(0.f, 0.f);
    ImVec2 uv1(1.f, 1.f);
    if (image.Type == ImageType::Filled) {
        // The rectangle and the texture coordinates are cut by the same share, which uncovers the
        // picture instead of squeezing it: at 0.25, a width of 200 becomes 50 and uv1.x becomes
        // 0.25.
        const float amount = std::clamp(image.FillAmount, 0.f, 1.f);
        if (amount <= 0.f) return;
        if (image.FillMethod == FillMethod::Horizontal) {
            if (image.FillFromEnd) {
                min.x = max.x - (max.x - min.x) * amount;
                uv0.x = 1.f - amount;
            } else {
                max.x = min.x + (max.x - min.x) * amount;
                uv1.x = amount;
            }
        } else if (image.FillFromEnd) {
            max.y = min.y + (max.y - min.y) * amount;
            uv1.y = amount;
        } else {
            // Vertical filling rises from the lower edge by default; in ImGui's downward y that
            // means moving min.y, the top.
            min.y = max.y - (max.y - min.y) * amount;
            uv0.y = 1.f - amount;
        }
    }
    // An image without a usable sprite becomes a plain tinted rectangle, and a fill amount still
    // applies to it.
    if (!sprite || sprite->Width() <= 0 || sprite->Height() <= 0) {
        list.AddRectFilled(min, max, tint);
        return;
    }
    const ImTextureID texture = textures.TextureFor(sprite);
    if (image.Type == ImageType::Sliced) {
        DrawSliced(list, texture, *sprite, min, max, scale, tint);
        return;
    }
    list.AddImage(texture, min, max, uv0, uv1, tint);
}

void DrawCanvases(World& world, ImDrawList& list, const ScreenMapping& mapping, UiTextureCache& textures) {
    for (const Canvas* canvas : world.Service<UiSystem>().CanvasesInDrawOrder())
        VisitInDrawOrder(*canvas, [&](const UiElement& element) {
            const auto [min, max] = mapping.FromScreen(element.ScreenRect);
            // Brings font sizes and sprite borders into display units, to match the mapped
            // rectangle.
            const float scale = element.Scale * mapping.PixelScale();
            for (const auto& component : element.Object.Components()) {
                if (!component->IsActiveAndEnabled()) continue;
                if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                    DrawImage(list, textures, *image, min, max, scale);
                } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                    // ImGui runs these callbacks when the list is rendered, not here. They must
                    // stay paired around the text, and they do even when DrawTextBlock returns
                    // early.
                    list.AddCallback(UiLayerBegin, nullptr);
                    DrawTextBlock(
                        list, min, max,
                        {text->GetText(), text->FontSize * scale, text->Bold, text->Wrap, text->Alignment,
                         ToColor(text->DrawColor()), text->Outline, ToColor(text->OutlineColor)});
                    list.AddCallback(UiLayerEnd, nullptr);
                }
            }
        });
}

// A rounded ring just outside the focused button, over everything of the canvases.
void DrawFocusRing(const UiFocus& focus, ImDrawList& list, const ScreenMapping& mapping) {
    const auto rect = focus.FocusRect();
    if (!rect) return;
    auto [min, max] = mapping.FromScreen(*rect);
    // The ring is sized for a display 720 high: 1440 doubles it, and below 360 the factor stays at
    // 0.5 so that the ring remains visible.
    const float unit = std::max(ImGui::GetIO().DisplaySize.y / 720.f, 0.5f);
    const float thickness = focus.RingThickness * unit;
    // AddRect centres its stroke on the outline, so growing by 1.5 thicknesses leaves a gap of one
    // thickness between button and ring.
    const float grow = thickness * 1.5f;
    min = ImVec2(min.x - grow, min.y - grow);
    max = ImVec2(max.x + grow, max.y + grow);
    const float rounding = std::min(max.y - min.y, max.x - min.x) * 0.25f;
    Vec4 glow = focus.RingColor;
    glow.a *= 0.35f;
    // The glow lies one thickness further out and touches the ring's outer edge. Its rounding
    // grows by the same amount, so the corners stay concentric.
    list.AddRect(ImVec2(min.x - thickness, min.y - thickness), ImVec2(max.x + thickness, max.y + thickness),
                 ToColor(glow), rounding + thickness, 0, thickness);
    list.AddRect(min, max, ToColor(focus.RingColor), rounding, 0, thickness);
}

// Draws the recorded commands in their order. Labels get text only; other kinds get a box first,
// whose colours are multiplied by the command's own.
void DrawDebugGui(const DebugGui& gui, ImDrawList& list, const ScreenMapping& mapping) {
    const Vec4 background{0.16f, 0.16f, 0.18f, 0.85f};
    const Vec4 held{0.34f, 0.36f, 0.42f, 0.95f};
    const Vec4 edge{0.55f, 0.57f, 0.62f, 1.f};
    for (const GuiCommand& command : gui.Commands()) {
        const auto [min, max] = mapping.FromGui(command.Area);
        const float rounding = 4.f * mapping.PixelScale();
        if (command.Kind != GuiCommandKind::Label) {
            list.AddRectFilled(min, max, ToColor((command.Held ? held : background) * command.Color),
                               rounding);
            list.AddRect(min, max, ToColor(edge * command.Color), rounding);
        }
        const float pad = 4.f * mapping.PixelScale();
        // Text wraps inside the padded area but is clipped at the full box, so tall content cannot
        // spill over its neighbours. Passing true intersects this with the clip already in force;
        // each push needs its pop.
        list.PushClipRect(min, max, true);
        DrawTextBlock(list, ImVec2(min.x + pad, min.y + pad), ImVec2(max.x - pad, max.y - pad),
                      {command.Text, command.FontSize * mapping.PixelScale(), false, true, command.Alignment,
                       ToColor(command.Color), false, 0});
        list.PopClipRect();
    }
}
}  // namespace

void DrawUi(World& world) {
    // Has to come first, as the mapping and the draw lists below need an ImGui context.
    if (ImGui::GetCurrentContext() == nullptr) return;
    const ScreenMapping mapping(world);
    UiTextureCache& textures = world.Service<UiTextureCache>();
    // Done before anything is queued here, so no command added below can name a texture that this
    // call deletes.
    textures.DropUnused();
    UiSystem& ui = world.Service<UiSystem>();
    // The canvases and the focus ring are drawn from element rectangles, so the layout is brought
    // up to date before either.
    ui.UpdateLayout();
    DrawCanvases(world, *ImGui::GetBackgroundDrawList(), mapping, textures);
    // The focus and debug services are optional and are looked up without being required. The ring
    // shares the canvases' list and therefore has to follow them.
    if (const UiFocus* focus = world.FindService<UiFocus>())
        DrawFocusRing(*focus, *ImGui::GetBackgroundDrawList(), mapping);
    if (const DebugGui* gui = world.FindService<DebugGui>())
        DrawDebugGui(*gui, *ImGui::GetForegroundDrawList(), mapping);
}

}  // namespace engine::sdl
