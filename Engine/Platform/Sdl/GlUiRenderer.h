#pragma once

#include "Engine/Platform/Sdl/GlShader.h"
#include "Engine/Platform/Sdl/GlUiLayers.h"

#include <epoxy/gl.h>
#include <memory>
#include <string>

namespace engine::sdl {

class GlProgramCache;

// Draws Dear ImGui's frame into the window's back buffer, in place of its OpenGL back end: the same
// triangles, textures and clipping, with a program that can come from the kept binaries (the back end always
// compiles its own).
class GlUiRenderer {
public:
    GlUiRenderer() = default;
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Also tells Dear ImGui what this renderer does. `programs` may be null.
    bool Init(std::string& error, const GlProgramCache* programs = nullptr);
    // Leaves blending and clipping off, no program, array or texture bound.
    void Render(const ImDrawData& data);

private:
    void SetUpState(const ImDrawData& data, int framebufferWidth, int framebufferHeight);
    // The command closing the layer UiLayerBegin opens at `begin`, or -1.
    static int LayerEnd(const ImDrawList& list, int begin);
    // False when the clip rectangle is empty.
    static bool Scissor(const ImVec4& clip, const ImDrawData& data, int framebufferHeight);
    bool DrawLayer(const ImDrawList& list, int first, int last, const ImDrawData& data, int width,
                   int height);

    std::unique_ptr<GlUiLayers> _layers;
    GLint _projectionLocation = -1;
    GlShader _shader;
    GLuint _vertexArray = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    bool _baseVertex = false;
};

}  // namespace engine::sdl
