#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/TextMesh3D.h"
#include "Engine/Render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;
class Frustum;
class RenderRegistry;

// One drawn copy of a mesh, laid out as the renderer's instance buffer expects.
struct InstanceData {
    Mat4 model;
    Vec4 color;      // base colour × "_Color"
    Vec4 emission;   // "_EmissionColor"
    Vec4 mainTexST;  // "_MainTex_ST"
};

// Instances that share a mesh and a texture and go out in one draw.
struct DrawBatch {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Texture> texture;
    std::vector<InstanceData> instances;
};

struct ParticleInstance {
    Vec4 positionSize;  // world position, size across
    Vec4 color;         // premultiplied; alpha 0 adds light
};

struct LabelInstance {
    const TextMesh3D* label;
    LabelPlacement placement;
};

// What one frame draws, gathered from the drawable components that are in view.
class RenderList {
public:
    // Visible renderers inside `view`: opaque ones grouped by mesh and texture, near to far (the
    // instances of a batch by their distance, the batches by their nearest instance), see-through ones
    // (colour alpha below 1) one per batch, far to near.
    void Build(const RenderRegistry& registry, const Frustum& view, const Vec3& cameraPosition);
    // Shadow-casting renderers inside the light's volume, grouped. Those with a world bounding radius
    // under `minRadius` (smaller than a shadow-map texel, say) are left out.
    void BuildShadowCasters(const RenderRegistry& registry, const Frustum& lightVolume,
                            float minRadius = 0.f);
    void ClearShadowCasters() { Reset(_casters, _casterKeys); }

    const std::vector<DrawBatch>& Opaque() const { return _opaque; }
    const std::vector<DrawBatch>& Transparent() const { return _transparent; }
    const std::vector<DrawBatch>& ShadowCasters() const { return _casters; }
    std::size_t VisibleCount() const;

    // Every live particle of the playing effects, far to near from the camera.
    static void CollectParticles(const RenderRegistry& registry, const Vec3& cameraPosition,
                                 std::vector<ParticleInstance>& out);
    // Labels on screen, far to near, so nearer ones are drawn over farther ones.
    static void CollectLabels(const RenderRegistry& registry, const Camera& camera, const Vec2& screenSize,
                              std::vector<LabelInstance>& out);

private:
    struct BatchKey {
        const Mesh* mesh;
        const Texture* texture;
        friend bool operator==(const BatchKey&, const BatchKey&) = default;
    };
    static void Add(std::vector<DrawBatch>& batches, std::vector<BatchKey>& keys,
                    const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<const Texture>& texture,
                    const InstanceData& instance);
    static void Reset(std::vector<DrawBatch>& batches, std::vector<BatchKey>& keys);
    void SortNearToFar(const Vec3& cameraPosition);

    std::vector<DrawBatch> _opaque;
    std::vector<BatchKey> _opaqueKeys;
    std::vector<DrawBatch> _transparent;
    std::vector<DrawBatch> _casters;
    std::vector<BatchKey> _casterKeys;
};

// The sun's view-projection for a shadow map that covers a ball around `focus`, snapped to whole texels
// so shadows do not shimmer as the camera moves.
Mat4 DirectionalShadowMatrix(const Vec3& sunDirection, const Vec3& focus, float radius, int mapSize);

}  // namespace engine
