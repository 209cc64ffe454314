#pragma once

#include "Engine/Render/RenderList.h"

#include <vector>

namespace engine {
class World;
}

namespace engine::sdl {

// Draws the scene's 3D text labels through Dear ImGui's background draw list, sized by distance.
// Call between ImGui::NewFrame and ImGui::Render.
class LabelDrawer {
public:
    // `drawableSize` in pixels; ImGui works in window points, `framebufferScale` apart.
    void Draw(World& world, const Vec2& drawableSize, const Vec2& framebufferScale);
    int LastCount() const { return _lastCount; }

private:
    std::vector<LabelInstance> _labels;
    int _lastCount = 0;
};

}  // namespace engine::sdl
