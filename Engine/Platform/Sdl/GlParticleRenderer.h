#pragma once

#include "Engine/Platform/Sdl/GlShader.h"
#include "Engine/Render/RenderList.h"

#include <vector>

namespace engine {
class RenderSettings;
}

namespace engine::sdl {

class GlProgramCache;

// Every particle of the frame as camera-facing quads in one instanced draw, premultiplied blending.
class GlParticleRenderer {
public:
    GlParticleRenderer() = default;
    ~GlParticleRenderer();
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    // Programs come from `programs` (may be null) when it keeps them.
    bool Init(std::string& error, const GlProgramCache* programs = nullptr);
    // Draws into the bound frame; returns the number of draw calls (0 or 1).
    int Draw(const std::vector<ParticleInstance>& particles, const Mat4& viewProjection,
             const Mat4& cameraToWorld, const RenderSettings& settings);

private:
    GlShader _shader;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
    std::size_t _capacity = 0;
};

}  // namespace engine::sdl
