/*
 * Copies the frame's particles into one instance buffer and draws them all as a four-vertex strip
 * repeated for each particle. Init builds the program and records the buffer layout once, and must
 * succeed before Draw, which refills the buffer, sets the camera and fog uniforms and switches the
 * blend state around the call.
 */
#include "Engine/Platform/Sdl/GlParticleRenderer.h"

#include "Engine/Platform/Sdl/ShaderSources.h"
#include "Engine/Render/RenderSettings.h"

namespace engine::sdl {

namespace {
// Packs the fog into one vector: x is 1 for linear, 2 for exponential and 0 for any other mode,
// followed by start, end and density.
Vec4 ParticleFogUniform(const RenderSettings& s) {
    const float mode = s.Fog == FogMode::Linear ? 1.f : (s.Fog == FogMode::Exponential ? 2.f : 0.f);
    return {mode, s.FogStart, s.FogEnd, s.FogDensity};
}
}  // namespace

GlParticleRenderer::~GlParticleRenderer() {
    if (_buffer != 0) glDeleteBuffers(1, &_buffer);
    if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
}

bool GlParticleRenderer::Init(std::string& error, const GlProgramCache* programs) {
    if (!_shader.Build("particle", shaders::PARTICLE_VERTEX, shaders::PARTICLE_FRAGMENT, {}, programs)) {
        error = _shader.Error();
        return false;
    }
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(ParticleInstance, positionSize)));
    // Both attributes advance per instance, so the four corners of a quad share one particle's
    // values.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(ParticleInstance, color)));
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
    return true;
}

int GlParticleRenderer::Draw(const std::vector<ParticleInstance>& particles, const Mat4& viewProjection,
                             const Mat4& cameraToWorld, const RenderSettings& settings) {
    if (particles.empty()) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    StreamToArrayBuffer(particles.data(), particles.size() * sizeof(ParticleInstance), _capacity);

    _shader.Use();
    _shader.Set("uViewProjection", viewProjection);
    // The columns of the camera-to-world matrix are the camera's axes and position in world space:
    // 0 is right, 1 is up and 3 is the position.
    _shader.Set("uCameraRight", Vec3(cameraToWorld[0]));
    _shader.Set("uCameraUp", Vec3(cameraToWorld[1]));
    _shader.Set("uCameraPosition", Vec3(cameraToWorld[3]));
    _shader.Set("uFogColor", settings.FogColor);
    _shader.Set("uFog", ParticleFogUniform(settings));

    glEnable(GL_BLEND);
    // Colours already multiplied by alpha go in at full strength: alpha 0 adds light to the
    // background, alpha 1 replaces it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, particles cannot cut holes in those drawn after them. Writes are
    // turned on again below for whatever is drawn next.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_vertexArray);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return 1;
}

}  // namespace engine::sdl
