#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class World;

// One mesh of a snapshot, placed in the snapshot's own space.
struct SnapshotPart {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Texture> texture;
    Mat4 model{1.f};
    Vec4 color{1.f};  // alpha below 1: see-through
    Vec4 emission{0.f};
    Vec4 mainTexST{1.f, 1.f, 0.f, 0.f};
};

// A perspective camera for a snapshot, with the axes of the scene's cameras (looks along its +z).
struct SnapshotView {
    Vec3 position{0.f, 0.f, -5.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 30.f;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 100.f;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
};

// Studio lighting: a key light, a softer fill from the other side, a rim from behind that draws the outline
// out of the background, and a sky-to-ground ambient. Colours are display colours; directions point from
// the light toward the model.
struct SnapshotLight {
    Vec3 keyDirection{0.4f, -0.6f, 0.7f};
    Vec3 keyColor{1.f, 0.96f, 0.9f};
    Vec3 fillColor{0.45f, 0.5f, 0.6f};
    Vec3 rimColor{1.f, 0.95f, 0.85f};
    Vec3 ambientSky{0.58f, 0.6f, 0.66f};
    Vec3 ambientGround{0.3f, 0.27f, 0.25f};
};

struct SnapshotRequest {
    std::vector<SnapshotPart> parts;
    SnapshotView view;
    SnapshotLight light;
    int width = 256;
    int height = 256;
    // A band of this colour around the model's silhouette, `outlinePixels` wide (0: none).
    Vec4 outlineColor{0.f, 0.f, 0.f, 0.85f};
    float outlinePixels = 0.f;
};

// Turns a picture drawn at `factor` times the request's size (rows from the bottom as a GPU reads them
// back, colours not premultiplied, alpha 0 where nothing was drawn) into the request's picture: averaged
// down to its size, outlined, rows from the top.
std::shared_ptr<const Texture> FinishSnapshot(const std::vector<std::uint8_t>& drawn, int factor,
                                              const SnapshotRequest& request);

// Draws a snapshot into an RGBA picture (straight alpha, rows from the top, transparent where nothing was
// drawn). Null when it cannot.
class SnapshotRenderer {
public:
    virtual ~SnapshotRenderer() = default;
    virtual std::shared_ptr<const Texture> Render(const SnapshotRequest& request) = 0;
};

// Pictures of models made by the window's renderer. Without one (headless runs) every Render gives null,
// and callers show something else.
class ModelSnapshots : public Subsystem {
public:
    explicit ModelSnapshots(World&) {}

    // The renderer stays owned by the caller, who takes it back (null) before it goes.
    void SetRenderer(SnapshotRenderer* renderer) { _renderer = renderer; }
    bool CanRender() const { return _renderer != nullptr; }
    std::shared_ptr<const Texture> Render(const SnapshotRequest& request);
    // Pictures made so far (each one a full draw: callers keep what they got).
    int RenderCount() const { return _renders; }

    // The visible renderers at and under `root` (those on hidden children left out, the root's own state
    // ignored, so a model kept hidden in the scene can be pictured), placed relative to `root`.
    static std::vector<SnapshotPart> CollectParts(const GameObject& root);
    // Box around every vertex of the parts, in snapshot space; both corners zero when there are none.
    static void Bounds(const std::vector<SnapshotPart>& parts, Vec3& min, Vec3& max);
    // A view looking along `direction` that fits every vertex of the parts into a picture of `aspect`
    // (width / height), with `margin` (share of the picture) left free on each side.
    static SnapshotView Frame(const std::vector<SnapshotPart>& parts, const Vec3& direction, float aspect,
                              float fieldOfView = 30.f, float margin = 0.06f);

private:
    SnapshotRenderer* _renderer = nullptr;
    int _renders = 0;
};

}  // namespace engine
