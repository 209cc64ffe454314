#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Render/MaterialPropertyBlock.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"

#include <memory>
#include <string_view>

namespace engine {

// Draws a mesh with a lit material: base colour, optional texture, and per-renderer overrides of the
// material properties "_Color" (tint, multiplies the base colour), "_EmissionColor" (glow added to the
// lit colour) and "_MainTex_ST" (texture tiling xy and offset zw). Drawn while enabled on an active object.
class MeshRenderer : public Component {
public:
    static constexpr std::string_view COLOR_PROPERTY = "_Color";
    static constexpr std::string_view EMISSION_PROPERTY = "_EmissionColor";
    static constexpr std::string_view MAIN_TEX_ST_PROPERTY = "_MainTex_ST";

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, const Vec4& baseColor);

    // The shared mesh of a shape, from the world's mesh library.
    void SetMesh(const MeshShape& shape);
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }

    const Vec4& BaseColor() const { return _baseColor; }
    void SetBaseColor(const Vec4& color) { _baseColor = color; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

    // Reads the renderer's override into `block` (replacing its contents) / writes it back.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _overrides; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _overrides = block; }
    bool HasPropertyBlock() const { return !_overrides.IsEmpty(); }

    // Shortcuts on the override. Reading a property that is not overridden gives the material's own value:
    // "_Color" white, "_EmissionColor" black, "_MainTex_ST" (1, 1, 0, 0); other names zero.
    void SetColor(std::string_view name, const Vec4& color) { _overrides.SetColor(name, color); }
    void SetVector(std::string_view name, const Vec4& value) { _overrides.SetVector(name, value); }
    Vec4 GetColor(std::string_view name) const { return Resolve(MaterialPropertyBlock::PropertyToID(name)); }
    Vec4 GetVector(std::string_view name) const { return Resolve(MaterialPropertyBlock::PropertyToID(name)); }
    // The material's own properties and any overridden name.
    bool HasProperty(std::string_view name) const;

    // What the renderer draws with.
    Vec4 FinalColor() const;
    Vec4 Emission() const;
    Vec4 MainTexST() const;
    bool IsVisible() const { return _mesh != nullptr && IsActiveAndEnabled(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec4 Resolve(int id) const;

    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<const Texture> _texture;
    Vec4 _baseColor{1.f};
    bool _castShadows = true;
    MaterialPropertyBlock _overrides;
};

}  // namespace engine
