/*
 * Writes the scene's text labels into Dear ImGui's background draw list as flat text. RenderList
 * collects the labels with their anchor and height in pixels for the main camera, and Draw turns
 * these into points, aligns the text and adds the outline before the text itself. Without a main
 * camera nothing is drawn.
 */
#include "Engine/Platform/Sdl/LabelDrawer.h"

#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderRegistry.h"

#include <imgui.h>
#include <algorithm>
#include <cfloat>

namespace engine::sdl {

namespace {
constexpr float MAX_FONT_POINTS = 220.f;

ImU32 ToImColor(const Vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f),
                                                 std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)));
}
}  // namespace

void LabelDrawer::Draw(World& world, const Vec2& drawableSize, const Vec2& framebufferScale) {
    // Reset before the early returns, so a frame without a camera counts 0 labels.
    _lastCount = 0;
    const Camera* camera = Camera::Main(world);
    if (camera == nullptr) return;
    RenderList::CollectLabels(world.Service<RenderRegistry>(), *camera, drawableSize, _labels);
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    ImFont* font = ImGui::GetFont();
    if (list == nullptr || font == nullptr) return;
    // The lower bound keeps the divisions below from dividing by zero.
    const Vec2 scale = glm::max(framebufferScale, Vec2(0.01f));
    for (const LabelInstance& item : _labels) {
        const TextMesh3D& label = *item.label;
        const float size = std::min(item.placement.pixelHeight / scale.y, MAX_FONT_POINTS);
        const char* text = label.Text().c_str();
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.f, text);
        // Anchor in points with y growing downward.
        float x = item.placement.anchor.x / scale.x;
        // With a drawable 1200 high, a scale of 2 and an anchor at 900, the text is centred 150
        // points below the top.
        const float y = (drawableSize.y - item.placement.anchor.y) / scale.y - extent.y * 0.5f;
        if (label.Alignment() == TextAlignment::Center) x -= extent.x * 0.5f;
        if (label.Alignment() == TextAlignment::Right) x -= extent.x;
        if (label.Outline()) {
            // One point up to size 22, then growing with the text: 2 points at size 44.
            const float o = std::max(1.f, size / 22.f);
            const ImU32 shade = ToImColor(Vec4(0.f, 0.f, 0.f, 0.6f * label.Color().a));
            for (const ImVec2 d :
                 {ImVec2(-o, 0.f), ImVec2(o, 0.f), ImVec2(0.f, -o), ImVec2(0.f, o), ImVec2(o, o)})
                list->AddText(font, size, ImVec2(x + d.x, y + d.y), shade, text);
        }
        list->AddText(font, size, ImVec2(x, y), ToImColor(label.Color()), text);
        ++_lastCount;
    }
}

}  // namespace engine::sdl
