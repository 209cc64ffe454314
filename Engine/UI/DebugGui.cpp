/*
 * Records controls during a GUI pass and matches pointer releases to buttons. The first drawing
 * call or frame hook in a new frame resets the tint and lists, then pairs Down and Up events.
 * Button consumes a matching pair, and AfterGui publishes the recording that Commands returns.
 */
#include "Engine/UI/DebugGui.h"

#include "Engine/Core/World.h"

namespace engine {

DebugGui::DebugGui(World& world) : _world(world) {}

Vec2 DebugGui::ToGui(Vec2 screenPoint) const {
    // Flips the y axis: on a screen 600 pixels high, y = 590 becomes 10.
    return {screenPoint.x, static_cast<float>(_world.Input().ScreenHeight()) - screenPoint.y};
}

// Presses are read on first use in a frame, so a GUI created during a GUI pass still sees that frame's.
void DebugGui::BeginFrameIfNeeded() {
    const long long frame = _world.Time().FrameCount();
    // Later calls in the same frame must stop here, or they would wipe the controls recorded so
    // far and bring taken releases back.
    if (frame == _frame) return;
    _frame = frame;
    _color = Vec4{1.f};
    _releases.clear();
    _recording.clear();
    for (const PointerEvent& event : _world.Input().PointerEvents()) {
        // The down position is kept across frames, since a press may last many of them; the
        // matching Up clears it.
        if (event.kind == PointerEventKind::Down) _downPosition = ToGui(event.position);
        if (event.kind == PointerEventKind::Up && _downPosition) {
            _releases.push_back({*_downPosition, ToGui(event.position)});
            _downPosition.reset();
        }
    }
}

void DebugGui::PreUpdate() {
    BeginFrameIfNeeded();
}

void DebugGui::AfterGui() {
    BeginFrameIfNeeded();
    _finished.swap(_recording);
    _recording.clear();
}

bool DebugGui::Button(const Rect& area, std::string_view caption, const GuiStyle& style) {
    BeginFrameIfNeeded();
    bool pressed = false;
    for (Release& release : _releases) {
        if (release.Taken || !area.Contains(release.Down) || !area.Contains(release.Up)) continue;
        // Marks the release as used, so an overlapping button drawn later does not report it too.
        release.Taken = true;
        pressed = true;
        break;
    }
    // An Up has already cleared the down position by now, so a button does not look held in the
    // frame it is released, unless a new press followed.
    const bool held = _downPosition && area.Contains(*_downPosition) &&
                      area.Contains(ToGui(_world.Input().PointerPosition()));
    Record(GuiCommandKind::Button, area, caption, style, TextAnchor::MiddleCenter, held);
    return pressed;
}

void DebugGui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    BeginFrameIfNeeded();
    Record(GuiCommandKind::Label, area, text, style, TextAnchor::UpperLeft, false);
}

void DebugGui::Box(const Rect& area, std::string_view text, const GuiStyle& style) {
    BeginFrameIfNeeded();
    Record(GuiCommandKind::Box, area, text, style, TextAnchor::UpperCenter, false);
}

void DebugGui::SetColor(Vec4 color) {
    BeginFrameIfNeeded();
    _color = color;
}

Vec4 DebugGui::Color() {
    BeginFrameIfNeeded();
    return _color;
}

void DebugGui::Record(GuiCommandKind kind, const Rect& area, std::string_view text, const GuiStyle& style,
                      TextAnchor defaultAlignment, bool held) {
    // The text is copied because the caller's view may point to a temporary that is gone before
    // the window draws.
    _recording.push_back(GuiCommand{kind, area, std::string(text),
                                    style.FontSize > 0.f ? style.FontSize : DEFAULT_FONT_SIZE,
                                    style.Alignment.value_or(defaultAlignment), _color, held});
}

}  // namespace engine
