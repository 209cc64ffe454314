/*
 * Walks an object tree to collect its renderers, and changes single vector properties through a
 * renderer's property block.
 */
#include "GameAssets/Common/Scripts/RendererTools.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MaterialPropertyBlock.h"
#include "Engine/Render/MeshRenderer.h"

namespace {
// Visits an object before its children, so a root with children A and B gives the root, A,
// everything below A, then B.
void Collect(engine::GameObject& object, std::string_view skipName, bool keepEmpty,
             std::vector<engine::MeshRenderer*>& out) {
    // Without the empty check, an unnamed object would be dropped with its children whenever no
    // skipName was given.
    if (!skipName.empty() && object.Name() == skipName) return;
    engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
    // The nullptr keeps one entry per visited object, so positions follow the tree.
    if (renderer != nullptr || keepEmpty) out.push_back(renderer);
    for (engine::GameObject* child : object.Children()) Collect(*child, skipName, keepEmpty, out);
}
}  // namespace

std::vector<engine::MeshRenderer*> GetRenderersRecursive(engine::GameObject& root, std::string_view skipName,
                                                         bool keepEmpty) {
    std::vector<engine::MeshRenderer*> out;
    Collect(root, skipName, keepEmpty, out);
    return out;
}

void SetRendererVector(engine::MeshRenderer& renderer, std::string_view property, const engine::Vec4& value) {
    engine::MaterialPropertyBlock block;
    // Starting from the current block carries its other properties over into the one written back.
    renderer.GetPropertyBlock(block);
    block.SetVector(property, value);
    renderer.SetPropertyBlock(block);
}
