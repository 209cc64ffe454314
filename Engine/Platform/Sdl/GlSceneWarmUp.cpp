// The warm-up of the scene renderer's programs: one hidden draw per step in the state of the frame.
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/GlSceneRenderer.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::sdl {

namespace {
enum WarmUpPiece { SHADOW, OPAQUE_AND_SKY, OPAQUE_TEXTURED, TRANSPARENT, PARTICLES, STRETCH, PIECES };
}

bool GlSceneRenderer::WarmUpStep(World& world, int width, int height) {
    if (_warmUpStep >= PIECES) return true;
    const RenderSettings& settings = world.Service<RenderSettings>();
    if (!_warmUpMesh) _warmUpMesh = std::make_shared<const Mesh>(MeshBuilder::Build(MeshShape::Box()));
    const int piece = _warmUpStep++;
    // Untextured meshes and textured ones have programs of their own.
    std::shared_ptr<const Texture> texture;
    if (piece == OPAQUE_TEXTURED)
        texture = std::make_shared<const Texture>(1, 1, std::vector<std::uint8_t>(4, 255));
    const std::vector<DrawBatch> box{DrawBatch{
        _warmUpMesh, texture, {InstanceData{Mat4(1.f), Vec4(1.f), Vec4(0.f), Vec4(1.f, 1.f, 0.f, 0.f)}}}};
    const Vec3 eye(0.f, 0.f, -3.f);
    const Mat4 viewProjection =
        glm::perspective(1.f, 16.f / 9.f, 0.1f, 10.f) * glm::lookAt(eye, Vec3(0.f), math::Up);
    Upload({&box});
    std::size_t offset = 0;
    if (piece == SHADOW) {
        DrawShadows(box, viewProjection);
        _shadowsValid = false;
    } else if (piece == STRETCH) {
        _target.Begin(std::max(1, width), std::max(1, height), RenderScale(settings));
        _target.Resolve();
    } else {
        _target.Begin(std::max(1, width), std::max(1, height), RenderScale(settings));
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SetOpaqueState();
        SetLitUniforms(settings, viewProjection, viewProjection, eye, _shadowMap.Texture() != 0);
        if (piece == OPAQUE_AND_SKY || piece == OPAQUE_TEXTURED) {
            DrawBatches(box, offset, BatchPass::Lit);
            if (piece == OPAQUE_AND_SKY) DrawSky(settings, viewProjection, eye);
        } else if (piece == TRANSPARENT) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            DrawBatches(box, offset, BatchPass::Lit);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        } else {
            const std::vector<ParticleInstance> spark{ParticleInstance{Vec4(0.f, 0.f, 0.f, 0.5f), Vec4(1.f)}};
            _particles.Draw(spark, viewProjection, Mat4(1.f), settings);
        }
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, std::max(1, width), std::max(1, height));
    _sceneHeld = false;  // the scene's frame no longer holds the last picture
    _stats = {};
    if (_warmUpStep < PIECES) return false;
    // The menus draw no 3D labels: their program is not kept through them but made again at the first
    // label (from its kept binary where there is one).
    _labels.ReleaseProgram();
    return true;
}

}  // namespace engine::sdl
