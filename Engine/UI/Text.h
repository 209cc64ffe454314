#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextAnchor.h"

#include <string>
#include <string_view>

namespace engine {

// A text label drawn in its element's rectangle with the UI's DejaVu fonts.
class Text : public Graphic {
public:
    Text() { RaycastTarget = false; }

    // Canvas units (pixels at the canvas' reference resolution).
    float FontSize = 32.f;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Bold = false;
    // Breaks lines at word boundaries to fit the rectangle's width; off: one line per '\n'.
    bool Wrap = true;
    // A one-pixel outline around the glyphs, for labels over the scene.
    bool Outline = false;
    Vec4 OutlineColor{0.f, 0.f, 0.f, 1.f};

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { _text = text; }

private:
    std::string _text;
};

}  // namespace engine
