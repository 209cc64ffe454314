#pragma once

#include "Engine/Platform/Sdl/GlShader.h"
#include "Engine/Render/RenderList.h"

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class RenderRegistry;
}  // namespace engine

namespace engine::sdl {

class GlProgramCache;

// The scene's 3D text labels as screen-facing glyph quads inside the 3D pass: each label sits at the depth
// of its anchor, so geometry in front hides it and everything drawn later (the UI) covers it. Glyphs come
// from Dear ImGui's font atlas; until its texture exists nothing is drawn.
class GlLabelRenderer {
public:
    GlLabelRenderer() = default;
    ~GlLabelRenderer();
    GlLabelRenderer(const GlLabelRenderer&) = delete;
    GlLabelRenderer& operator=(const GlLabelRenderer&) = delete;

    // Programs come from `programs` (may be null) when it keeps them.
    bool Init(std::string& error, const GlProgramCache* programs = nullptr);
    // Frees the program until the next labels: the driver keeps about a megabyte for each compiled one.
    void ReleaseProgram() { _shader.Release(); }
    // Draws into the bound scene target of `targetSize` pixels; returns the number of labels drawn.
    int Draw(const RenderRegistry& registry, const Camera& camera, const Mat4& viewProjection,
             const Vec2& targetSize);

private:
    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint32_t color;
    };
    void AddText(const LabelInstance& item, float depth);
    bool BuildProgram();

    GlShader _shader;
    const GlProgramCache* _programs = nullptr;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
    std::size_t _capacity = 0;
    bool _failed = false;
    std::vector<LabelInstance> _labels;
    std::vector<Vertex> _vertices;
};

}  // namespace engine::sdl
