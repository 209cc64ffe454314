/*
 * Gathers the drawable parts of an object tree, places a camera that fits them into a picture,
 * passes snapshot requests to a renderer and turns drawn pixels into a texture. Parts are
 * collected in the root's own space, and the bounds and the camera are computed in that same
 * space. The finishing step takes pixels drawn at a multiple of the requested size, averages them
 * down and lays an outline behind the result.
 */
#include "Engine/Render/ModelSnapshot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace engine {

namespace {

// Walks the tree depth first. An inactive child is skipped with everything below it, while the
// active flag of the starting object is not asked for.
void CollectFrom(const GameObject& object, const Mat4& toSnapshot, std::vector<SnapshotPart>& parts) {
    std::vector<MeshRenderer*> renderers;
    object.GetComponents(renderers);
    for (const MeshRenderer* r : renderers) {
        if (!r->Enabled() || r->GetMesh() == nullptr) continue;
        // The matrix goes from the renderer's local space to the world and from there to the
        // snapshot's space, so the right-hand factor applies first.
        parts.push_back({r->GetMesh(), r->GetTexture(), toSnapshot * r->transform().LocalToWorldMatrix(),
                         r->FinalColor(), r->Emission(), r->MainTexST()});
    }
    for (const GameObject* child : object.Children())
        if (child->ActiveSelf()) CollectFrom(*child, toSnapshot, parts);
}

template <class Visit>
void ForEachVertex(const std::vector<SnapshotPart>& parts, Visit&& visit) {
    for (const SnapshotPart& part : parts)
        for (const Vertex& v : part.mesh->Vertices()) visit(Vec3(part.model * Vec4(v.position, 1.f)));
}

float Channel(std::uint8_t value) {
    return static_cast<float>(value) / 255.f;
}

std::uint8_t Byte(float value) {
    // Clamped first, because a value beyond 0..1 would not fit a byte. Rounding to nearest turns
    // 0.5 (127.5) into 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

}  // namespace

Mat4 SnapshotView::ViewMatrix() const {
    const Mat4 cameraToWorld = glm::translate(Mat4(1.f), position) * glm::mat4_cast(rotation);
    // The flip comes after the move into camera space: a point 5 in front of the camera has z = 5
    // there and -5 in eye space.
    return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

Mat4 SnapshotView::ProjectionMatrix(float aspect) const {
    // The limits keep the matrix finite: a view of 180 degrees, an aspect of 0 or equal clip
    // planes would have no usable projection.
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)), std::max(aspect, 0.0001f),
                            nearClip, std::max(farClip, nearClip + 0.001f));
}

std::shared_ptr<const Texture> ModelSnapshots::Render(const SnapshotRequest& request) {
    if (_renderer == nullptr || request.width <= 0 || request.height <= 0) return nullptr;
    // Counts only the requests that reach the renderer.
    ++_renders;
    return _renderer->Render(request);
}

std::vector<SnapshotPart> ModelSnapshots::CollectParts(const GameObject& root) {
    std::vector<SnapshotPart> parts;
    // The root's inverse matrix cancels its own place, turn and scale in the world, so the same
    // model gives the same parts wherever it stands.
    CollectFrom(root, root.transform().WorldToLocalMatrix(), parts);
    return parts;
}

void ModelSnapshots::Bounds(const std::vector<SnapshotPart>& parts, Vec3& min, Vec3& max) {
    min = Vec3(std::numeric_limits<float>::max());
    max = Vec3(std::numeric_limits<float>::lowest());
    ForEachVertex(parts, [&](const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    });
    // Still inverted when there was no vertex to visit; an empty model gets a box of zero size at
    // the origin.
    if (min.x > max.x) min = max = Vec3(0.f);
}

// Finds the closest eye position along the view direction from which each vertex stays inside the
// margin. `margin` is the share of the picture left free at each edge.
SnapshotView ModelSnapshots::Frame(const std::vector<SnapshotPart>& parts, const Vec3& direction,
                                   float aspect, float fieldOfView, float margin) {
    SnapshotView view;
    view.fieldOfView = std::clamp(fieldOfView, 1.f, 120.f);
    const Vec3 forward = glm::length(direction) > 1e-5f ? glm::normalize(direction) : math::Forward;
    // Looking almost straight up or down, the usual up vector would be nearly parallel to the view
    // and could not fix the roll.
    view.rotation = math::LookRotation(forward, std::abs(forward.y) > 0.99f ? math::Forward : math::Up);
    const Quat toView = glm::inverse(view.rotation);

    // Every vertex in the view's axes: x right, y up, z along the view.
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max(std::numeric_limits<float>::lowest());
    ForEachVertex(parts, [&](const Vec3& p) {
        const Vec3 local = toView * p;
        min = glm::min(min, local);
        max = glm::max(max, local);
    });
    if (min.x > max.x) min = max = Vec3(0.f);
    const Vec2 center = (Vec2(min) + Vec2(max)) * 0.5f;
    // A margin of 0.1 leaves 0.8 of the picture. The lower limit keeps the divisions below from
    // reaching zero when the margin is 0.5 or more.
    const float fill = std::clamp(1.f - 2.f * margin, 0.05f, 1.f);
    const float tanY = std::tan(glm::radians(view.fieldOfView) * 0.5f) * fill;
    const float tanX = tanY * std::max(aspect, 0.0001f);

    // Back off until every vertex is inside the picture's edges.
    float eyeZ = min.z - 0.1f;
    // A vertex 1 to the side with a tangent of 0.5 needs the eye 2 behind its own depth. The
    // smallest result over both axes and all vertices satisfies them all; a box around the model
    // would back off further than needed.
    ForEachVertex(parts, [&](const Vec3& p) {
        const Vec3 local = toView * p;
        eyeZ = std::min({eyeZ, local.z - std::abs(local.x - center.x) / tanX,
                         local.z - std::abs(local.y - center.y) / tanY});
    });
    // Centre and depth are in the view's axes, so they are rotated back into the parts' space.
    view.position = view.rotation * Vec3(center, eyeZ);
    // Both planes leave room around the model: with depths from 4 to 6 in front of the eye, near
    // is 2 and far is 13.
    view.nearClip = std::max(0.01f, (min.z - eyeZ) * 0.5f);
    view.farClip = (max.z - eyeZ) * 2.f + 1.f;
    return view;
}

// Expects four bytes per sample, rows from the bottom up and colours not yet multiplied by alpha.
// Returns null when the size is not positive or the buffer is too short for it.
std::shared_ptr<const Texture> FinishSnapshot(const std::vector<std::uint8_t>& drawn, int factor,
                                              const SnapshotRequest& request) {
    const int width = request.width;
    const int height = request.height;
    factor = std::max(1, factor);
    const int drawnWidth = width * factor;
    if (width <= 0 || height <= 0 ||
        drawn.size() < static_cast<std::size_t>(drawnWidth) * static_cast<std::size_t>(height * factor) * 4u)
        return nullptr;

    // Averaged down with colours weighted by coverage, so that edges do not darken toward the empty
    // background; rows turned to run from the top.
    std::vector<Vec4> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const float samples = static_cast<float>(factor * factor);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Vec3 color(0.f);
            float alpha = 0.f;
            for (int sy = 0; sy < factor; ++sy)
                for (int sx = 0; sx < factor; ++sx) {
                    const std::size_t at = (static_cast<std::size_t>(y * factor + sy) * drawnWidth +
                                            static_cast<std::size_t>(x * factor + sx)) *
                                           4u;
                    const float a = Channel(drawn[at + 3]);
                    // One opaque red sample among four sums to red 1 and alpha 1, which gives full
                    // red at alpha 0.25; a plain average would give a quarter of the red.
                    color += Vec3(Channel(drawn[at]), Channel(drawn[at + 1]), Channel(drawn[at + 2])) * a;
                    alpha += a;
                }
            const Vec3 straight = alpha > 0.f ? color / alpha : Vec3(0.f);
            // The bottom row of the drawing lands in the last row of the picture.
            pixels[static_cast<std::size_t>(height - 1 - y) * width + x] = Vec4(straight, alpha / samples);
        }

    const float radius = std::max(0.f, request.outlinePixels);
    // Rounded up so that a fractional radius still reaches its outermost pixels.
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<std::uint8_t> rgba(pixels.size() * 4u);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vec4 own = pixels[static_cast<std::size_t>(y) * width + x];
            // The band: the nearest covered pixel within the radius, soft at its edge.
            float band = 0.f;
            // Opaque pixels skip the search, since an outline behind them could not show.
            for (int dy = -reach; dy <= reach && radius > 0.f && own.a < 1.f; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    // With radius 2 a covered pixel at distance 1 counts in full, at distance 2 by
                    // half and from 2.5 on not at all.
                    const float edge = std::clamp(
                        radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
                    band = std::max(band, pixels[static_cast<std::size_t>(ny) * width + nx].a * edge);
                }
            // The outline fills only what the pixel itself leaves open: alpha 0.25 under a full
            // opaque band adds 0.75.
            const float under = request.outlineColor.a * band * (1.f - own.a);
            const float alpha = own.a + under;
            // Divided by the combined alpha, so the stored colour is again not multiplied by it;
            // the test avoids dividing by zero on empty pixels.
            const Vec3 color =
                alpha > 0.f ? (Vec3(own) * own.a + Vec3(request.outlineColor) * under) / alpha : Vec3(0.f);
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4u;
            rgba[at] = Byte(color.r);
            rgba[at + 1] = Byte(color.g);
            rgba[at + 2] = Byte(color.b);
            rgba[at + 3] = Byte(alpha);
        }
    return std::make_shared<const Texture>(width, height, std::move(rgba), TextureWrap::Clamp);
}

}  // namespace engine
