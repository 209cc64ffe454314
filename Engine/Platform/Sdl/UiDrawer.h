#pragma once

namespace engine {
class World;
}

namespace engine::sdl {

// Draws, with ImGui draw lists, the screen-space UI of every canvas of the world (by sort order, each in
// hierarchy order) and then the debug GUI controls recorded during the frame's GUI pass. Call each frame
// after ImGui::NewFrame() with the GL context current; sprites become GL textures on first use.
void DrawUi(World& world);

}  // namespace engine::sdl
