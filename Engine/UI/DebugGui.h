#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/TextAnchor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

struct GuiStyle {
    GuiStyle() = default;
    explicit GuiStyle(float fontSize, std::optional<TextAnchor> alignment = std::nullopt)
        : FontSize(fontSize), Alignment(alignment) {}

    // Pixels; 0 takes DebugGui::DEFAULT_FONT_SIZE.
    float FontSize = 0.f;
    // Empty: buttons centre their caption, labels and boxes start at the upper left.
    std::optional<TextAnchor> Alignment;
};

enum class GuiCommandKind { Box, Button, Label };

// One control drawn by the debug GUI this frame, for the window's drawer.
struct GuiCommand {
    GuiCommandKind Kind = GuiCommandKind::Label;
    Rect Area;  // screen pixels, y downward from the top edge
    std::string Text;
    float FontSize = 0.f;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    Vec4 Color{1.f};
    // A button the pointer went down in and is still held over.
    bool Held = false;
};

// Immediate-mode debug GUI used from components' OnGUI. Rectangles are screen pixels with y growing
// DOWNWARD from the top edge. A button reports a press once: in the frame the pointer is released inside
// it after going down inside it; when buttons overlap, the first one drawn takes the press. The tint set
// with SetColor applies to everything drawn after it in the same frame and is white again at the start of
// the next frame.
class DebugGui : public Subsystem {
public:
    int FrameOrder() const override { return ServiceOrder::DEBUG_GUI; }
    static constexpr float DEFAULT_FONT_SIZE = 14.f;

    explicit DebugGui(World& world);

    bool Button(const Rect& area, std::string_view caption, const GuiStyle& style = {});
    void Label(const Rect& area, std::string_view text, const GuiStyle& style = {});
    void Box(const Rect& area, std::string_view text = {}, const GuiStyle& style = {});
    void SetColor(Vec4 color);
    Vec4 Color();

    // The controls of the last finished GUI pass.
    const std::vector<GuiCommand>& Commands() const { return _finished; }

    void PreUpdate() override;
    void AfterGui() override;

private:
    struct Release {
        Vec2 Down;
        Vec2 Up;
        bool Taken = false;
    };

    void BeginFrameIfNeeded();
    Vec2 ToGui(Vec2 screenPoint) const;
    void Record(GuiCommandKind kind, const Rect& area, std::string_view text, const GuiStyle& style,
                TextAnchor defaultAlignment, bool held);

    World& _world;
    long long _frame = -1;
    Vec4 _color{1.f};
    std::optional<Vec2> _downPosition;
    std::vector<Release> _releases;
    std::vector<GuiCommand> _recording;
    std::vector<GuiCommand> _finished;
};

}  // namespace engine
