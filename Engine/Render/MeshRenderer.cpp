/*
 * Works out the values a mesh is drawn with: an override from the property block if there is one,
 * or else the material's default. The renderer enters the world's render registry when enabled and
 * leaves it when disabled.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Core/World.h"
#include "Engine/Render/MeshLibrary.h"
#include "Engine/Render/RenderRegistry.h"

namespace engine {

namespace {
constexpr int COLOR_ID = MaterialPropertyBlock::PropertyToID(MeshRenderer::COLOR_PROPERTY);
constexpr int EMISSION_ID = MaterialPropertyBlock::PropertyToID(MeshRenderer::EMISSION_PROPERTY);
constexpr int MAIN_TEX_ST_ID = MaterialPropertyBlock::PropertyToID(MeshRenderer::MAIN_TEX_ST_PROPERTY);

// The material's own value of a property.
Vec4 MaterialDefault(int id) {
    if (id == COLOR_ID) return Vec4(1.f);
    if (id == MAIN_TEX_ST_ID) return Vec4(1.f, 1.f, 0.f, 0.f);
    return Vec4(0.f);
}
}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, const Vec4& baseColor)
    : _mesh(std::move(mesh)), _baseColor(baseColor) {}

// Needs the component to belong to a world, because the mesh comes from that world's library.
void MeshRenderer::SetMesh(const MeshShape& shape) {
    _mesh = GetWorld().Service<MeshLibrary>().Get(shape);
}

bool MeshRenderer::HasProperty(std::string_view name) const {
    const int id = MaterialPropertyBlock::PropertyToID(name);
    return id == COLOR_ID || id == EMISSION_ID || id == MAIN_TEX_ST_ID || _overrides.HasProperty(id);
}

Vec4 MeshRenderer::Resolve(int id) const {
    // Find tells an override of zero from a missing one, which Get cannot; an explicit zero must
    // win over the default.
    const Vec4* value = _overrides.Find(id);
    return value ? *value : MaterialDefault(id);
}

Vec4 MeshRenderer::FinalColor() const {
    // Multiplied per channel, alpha included: base (1, 0.5, 0, 1) with tint (0.5, 0.5, 1, 1) gives
    // (0.5, 0.25, 0, 1).
    return _baseColor * Resolve(COLOR_ID);
}
Vec4 MeshRenderer::Emission() const {
    return Resolve(EMISSION_ID);
}
Vec4 MeshRenderer::MainTexST() const {
    return Resolve(MAIN_TEX_ST_ID);
}

void MeshRenderer::OnEnable() {
    GetWorld().Service<RenderRegistry>().Add(*this);
}
void MeshRenderer::OnDisable() {
    GetWorld().Service<RenderRegistry>().Remove(*this);
}

}  // namespace engine
