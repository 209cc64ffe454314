/*
 * Gathers what a frame draws from the registered components. Mesh renderers are culled against a
 * volume; opaque ones and shadow casters go into batches reused between frames, while see-through
 * ones get a batch each. Each reused batch list has a key list in the same order, and both must
 * change together. Particles and labels are written to the caller's vectors, and a separate
 * function builds the matrix for the shadow map.
 */
#include "Engine/Render/RenderList.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderRegistry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Slightly below 1, so a rounding error in a colour product does not push a solid mesh into the
// sorted see-through path.
constexpr float OPAQUE_ALPHA = 0.999f;

// Length of the longest axis column, which is the largest scale: a scale of (1, 2, 3) gives 3.
// Squares are compared so that one root is enough.
float MaxScale(const Mat4& m) {
    return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                               glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// The renderer's world bounds as a sphere.
bool InVolume(const Frustum& volume, const Mesh& mesh, const Mat4& model) {
    const Vec3 center = Vec3(model * Vec4(mesh.BoundsCenter(), 1.f));
    // The largest scale keeps the sphere around an unevenly scaled mesh. It may keep a mesh that
    // is just outside, which costs only a draw.
    return volume.IntersectsSphere(center, mesh.BoundingRadius() * MaxScale(model));
}

InstanceData MakeInstance(const MeshRenderer& r, const Mat4& model) {
    return {model, r.FinalColor(), r.Emission(), r.MainTexST()};
}
}  // namespace

// Batches filled since the last reset survive empty, so a kind that goes unused stays for one more
// round and is then dropped with its hold on the mesh and texture.
void RenderList::Reset(std::vector<DrawBatch>& batches, std::vector<BatchKey>& keys) {
    // Keep the batches (and their capacity) of kinds still in use; drop the emptied ones.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (batches[i].instances.empty()) continue;
        if (kept != i) {
            batches[kept] = std::move(batches[i]);
            keys[kept] = keys[i];
        }
        batches[kept].instances.clear();
        ++kept;
    }
    batches.resize(kept);
    keys.resize(kept);
}

void RenderList::Add(std::vector<DrawBatch>& batches, std::vector<BatchKey>& keys,
                     const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<const Texture>& texture,
                     const InstanceData& instance) {
    // Raw addresses are enough as a key: the batch at the same index shares ownership of both, so
    // neither address can be reused while the key exists.
    const BatchKey key{mesh.get(), texture.get()};
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end()) {
        batches[static_cast<std::size_t>(it - keys.begin())].instances.push_back(instance);
        return;
    }
    keys.push_back(key);
    batches.push_back({mesh, texture, {instance}});
}

void RenderList::Build(const RenderRegistry& registry, const Frustum& view, const Vec3& cameraPosition) {
    Reset(_opaque, _opaqueKeys);
    _transparent.clear();
    std::vector<std::pair<float, std::size_t>> order;
    for (const MeshRenderer* r : registry.Renderers()) {
        if (!r->IsVisible()) continue;
        const Mat4 model = r->transform().LocalToWorldMatrix();
        if (!InVolume(view, *r->GetMesh(), model)) continue;
        const InstanceData instance = MakeInstance(*r, model);
        if (instance.color.a >= OPAQUE_ALPHA) {
            Add(_opaque, _opaqueKeys, r->GetMesh(), r->GetTexture(), instance);
            continue;
        }
        // At zero alpha a renderer is still kept if it has emission, which can show without the
        // base colour.
        if (instance.color.a <= 0.f && glm::dot(Vec3(instance.emission), Vec3(1.f)) <= 0.f) continue;
        // Distance goes to the object's origin, not its bounds. The index is the slot the next
        // line fills.
        order.emplace_back(glm::distance(Vec3(model[3]), cameraPosition), _transparent.size());
        _transparent.push_back({r->GetMesh(), r->GetTexture(), {instance}});
    }
    SortNearToFar(cameraPosition);
    // Far to near, because blending needs what lies behind to be drawn already. Sorting small
    // pairs lets each batch move just once, into its final place.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<DrawBatch> sorted;
    sorted.reserve(order.size());
    for (const auto& [distance, index] : order) sorted.push_back(std::move(_transparent[index]));
    _transparent = std::move(sorted);
}

void RenderList::SortNearToFar(const Vec3& cameraPosition) {
    // Near parts first: the depth test then spares the shading of what they hide.
    const auto distance2 = [&](const InstanceData& instance) {
        const Vec3 offset = Vec3(instance.model[3]) - cameraPosition;
        return glm::dot(offset, offset);
    };
    std::vector<std::pair<float, std::size_t>> order;
    order.reserve(_opaque.size());
    for (std::size_t i = 0; i < _opaque.size(); ++i) {
        std::vector<InstanceData>& instances = _opaque[i].instances;
        std::sort(instances.begin(), instances.end(),
                  [&](const InstanceData& a, const InstanceData& b) { return distance2(a) < distance2(b); });
        // A batch kept by the reset may have received nothing this frame; it has no front instance
        // to measure, so it sorts as distance 0.
        order.emplace_back(instances.empty() ? 0.f : distance2(instances.front()), i);
    }
    // Stable, so batches at equal distance keep their order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DrawBatch> batches;
    std::vector<BatchKey> keys;
    batches.reserve(_opaque.size());
    keys.reserve(_opaque.size());
    for (const auto& [distance, index] : order) {
        batches.push_back(std::move(_opaque[index]));
        // Keys follow their batches; otherwise the next lookup would add instances to the wrong
        // mesh.
        keys.push_back(_opaqueKeys[index]);
    }
    _opaque = std::move(batches);
    _opaqueKeys = std::move(keys);
}

void RenderList::BuildShadowCasters(const RenderRegistry& registry, const Frustum& lightVolume,
                                    float minRadius) {
    Reset(_casters, _casterKeys);
    for (const MeshRenderer* r : registry.Renderers()) {
        if (!r->IsVisible() || !r->CastShadows()) continue;
        const Mat4 model = r->transform().LocalToWorldMatrix();
        // A shadow is cast whole or not at all: from alpha 0.5 up a see-through mesh casts like a
        // solid one.
        if (r->FinalColor().a < 0.5f || !InVolume(lightVolume, *r->GetMesh(), model)) continue;
        if (r->GetMesh()->BoundingRadius() * MaxScale(model) < minRadius) continue;
        // With no texture in the key, casters group by mesh alone, so differently textured copies
        // share one draw.
        Add(_casters, _casterKeys, r->GetMesh(), nullptr, MakeInstance(*r, model));
    }
}

// Counts instances, not draws; a see-through batch holds exactly one. Shadow casters are not
// included.
std::size_t RenderList::VisibleCount() const {
    std::size_t count = _transparent.size();
    for (const DrawBatch& b : _opaque) count += b.instances.size();
    return count;
}

void RenderList::CollectParticles(const RenderRegistry& registry, const Vec3& cameraPosition,
                                  std::vector<ParticleInstance>& out) {
    out.clear();
    for (const ParticleSystem* system : registry.ParticleSystems()) {
        if (!system->IsActiveAndEnabled()) continue;
        const bool additive = system->Settings().Blend == ParticleBlend::Additive;
        for (const Particle& p : system->Particles()) {
            const Vec4 c = system->ColorOf(p);
            const float alpha = std::clamp(c.a, 0.f, 1.f);
            // Colour is multiplied by alpha here, and alpha 0 leaves the background undimmed, so
            // both blends can share one sorted list. Colour (1, 0.5, 0) at alpha 0.5 becomes (0.5,
            // 0.25, 0) with alpha 0.5, or 0 when additive.
            out.push_back({Vec4(system->WorldPosition(p), system->SizeOf(p)),
                           Vec4(Vec3(c) * alpha, additive ? 0.f : alpha)});
        }
    }
    std::sort(out.begin(), out.end(), [&](const ParticleInstance& a, const ParticleInstance& b) {
        const Vec3 da = Vec3(a.positionSize) - cameraPosition;
        const Vec3 db = Vec3(b.positionSize) - cameraPosition;
        return glm::dot(da, da) > glm::dot(db, db);
    });
}

void RenderList::CollectLabels(const RenderRegistry& registry, const Camera& camera, const Vec2& screenSize,
                               std::vector<LabelInstance>& out) {
    out.clear();
    for (const TextMesh3D* label : registry.Labels()) {
        if (!label->IsActiveAndEnabled()) continue;
        // Labels for which no placement comes back are skipped.
        if (const auto placement = label->Place(camera, screenSize)) out.push_back({label, *placement});
    }
    std::sort(out.begin(), out.end(), [](const LabelInstance& a, const LabelInstance& b) {
        return a.placement.depth > b.placement.depth;
    });
}

Mat4 DirectionalShadowMatrix(const Vec3& sunDirection, const Vec3& focus, float radius, int mapSize) {
    // A direction too short to normalize falls back to light from straight above.
    const Vec3 direction = glm::length(sunDirection) > 1e-5f ? glm::normalize(sunDirection) : -math::Up;
    // Near vertical, the usual up is almost parallel to the light and could not fix the rotation
    // around it.
    const Vec3 up = std::abs(direction.y) > 0.99f ? math::Forward : math::Up;
    const Quat rotation = math::LookRotation(direction, up);
    // Light space with our axes (z along the light), then mirrored like a camera.
    const Mat4 worldToLight = glm::inverse(glm::mat4_cast(rotation));
    Vec3 center = Vec3(worldToLight * Vec4(focus, 1.f));
    // World size of one texel. With radius 50 and a 2000 texel map it is 0.05, so a centre at 1.23
    // snaps down to 1.20. Snapping happens in light space, where the axes line up with the map's
    // rows and columns.
    const float texel = 2.f * radius / static_cast<float>(std::max(1, mapSize));
    center.x = std::floor(center.x / texel) * texel;
    center.y = std::floor(center.y / texel) * texel;
    const float depthRange = radius * 4.f;
    // Moves the origin half the depth range back along the light, so the focus sits mid-range:
    // radius 50 gives a range of 200 with the focus at 100. This also takes in casters between the
    // light and the ball. The z flip is needed because the projection looks along -z.
    const Mat4 view = glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) *
                      glm::translate(Mat4(1.f), -(center - Vec3(0.f, 0.f, depthRange * 0.5f))) * worldToLight;
    const Mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.f, depthRange);
    return projection * view;
}

}  // namespace engine
