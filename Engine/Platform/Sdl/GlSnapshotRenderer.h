#pragma once

#include "Engine/Platform/Sdl/GlMeshCache.h"
#include "Engine/Platform/Sdl/GlShader.h"
#include "Engine/Platform/Sdl/GlTextureCache.h"
#include "Engine/Render/ModelSnapshot.h"

#include <epoxy/gl.h>
#include <string>

namespace engine::sdl {

class GlProgramCache;

// Draws snapshots offscreen with studio lighting, several samples a pixel, and reads them back. Leaves the
// frame buffer binding and the viewport as it found them, so it may run in the middle of a frame.
class GlSnapshotRenderer final : public SnapshotRenderer {
public:
    GlSnapshotRenderer() = default;
    ~GlSnapshotRenderer() override;
    GlSnapshotRenderer(const GlSnapshotRenderer&) = delete;
    GlSnapshotRenderer& operator=(const GlSnapshotRenderer&) = delete;

    // Programs come from `programs` (may be null) when it keeps them.
    bool Init(std::string& error, const GlProgramCache* programs = nullptr);
    std::shared_ptr<const Texture> Render(const SnapshotRequest& request) override;

    // Each pixel is drawn as this many a side, then averaged.
    static constexpr int SUPERSAMPLING = 3;

private:
    bool BuildStudio();
    void Draw(const SnapshotRequest& request, int width, int height);

    GlShader _studio;
    const GlProgramCache* _programs = nullptr;
    GlMeshCache _meshes;
    GlTextureCache _textures;
    GLuint _instanceBuffer = 0;
    bool _ready = false;
};

}  // namespace engine::sdl
