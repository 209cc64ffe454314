#pragma once

#include <imgui.h>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

// Marks the draw commands between them as one layer: a block of text whose glyphs (outlines included) a
// renderer may draw once into a texture of its own and show as one rectangle while they stay the same.
// Both do nothing when called as callbacks.
void UiLayerBegin(const ImDrawList* list, const ImDrawCmd* command);
void UiLayerEnd(const ImDrawList* list, const ImDrawCmd* command);

// Draws one of Dear ImGui's commands with its texture from the bound vertices and indices; `baseVertex`: the
// driver can start at any vertex of the list (desktop OpenGL).
void DrawUiCommand(const ImDrawCmd& command, bool baseVertex);
// Points the bound vertex array's attributes at Dear ImGui's vertices in the bound array buffer.
void SetUiVertexLayout();

// The layers' textures of GlUiRenderer. A layer is drawn into its texture from the second frame in a row its
// glyphs are the same (text that changes every frame keeps being drawn directly), one layer a frame, and
// dropped the first frame it is not shown.
class GlUiLayers {
public:
    GlUiLayers() = default;
    ~GlUiLayers();
    GlUiLayers(const GlUiLayers&) = delete;
    GlUiLayers& operator=(const GlUiLayers&) = delete;

    // What a layer needs of the frame being drawn: the interface program's projection and the window.
    struct Frame {
        GLint projectionLocation = -1;
        ImVec2 displayPos;
        ImVec2 displaySize;
        ImVec2 scale;
        int framebufferWidth = 0;
        int framebufferHeight = 0;
    };
    // Draws the commands first..last of `list` (the list's vertices and indices bound, the interface's
    // program and state set up) as their layer's rectangle and returns true; false when the caller is to draw
    // them itself. Leaves the list's vertex array bound and the interface's state as it found it.
    bool Draw(const ImDrawList& list, int first, int last, const Frame& frame, bool baseVertex);
    // Drops the layers this frame did not show.
    void EndFrame();

private:
    struct Layer {
        std::vector<ImDrawVert> glyphs;  // the vertices in index order: what the layer shows
        GLuint texture = 0;              // 0: seen once, not drawn into a texture yet
        glm::ivec2 origin{0};            // framebuffer pixels
        glm::ivec2 size{0};
        std::uint64_t frame = 0;
    };

    bool Prepare(Layer& layer, const ImDrawList& list, int first, int last, const Frame& frame,
                 bool baseVertex);
    void Composite(const Layer& layer, const Frame& frame);
    static void DrawCommands(const ImDrawList& list, int first, int last, bool baseVertex);

    std::unordered_multimap<std::uint64_t, Layer> _layers;
    std::vector<ImDrawVert> _scratch;
    std::uint64_t _frame = 1;
    int _drawnThisFrame = 0;
    GLuint _framebuffer = 0;
    GLuint _quadArray = 0;
    GLuint _quadVertices = 0;
    GLuint _quadIndices = 0;
    bool _failed = false;
};

}  // namespace engine::sdl
