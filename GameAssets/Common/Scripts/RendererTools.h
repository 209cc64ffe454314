#pragma once

#include "Engine/Core/MathUtil.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// The renderers of `root` and of everything below it, depth first, self first. An object named `skipName`
// is passed over together with its subtree. With `keepEmpty`, an object without a renderer gives nullptr.
std::vector<engine::MeshRenderer*> GetRenderersRecursive(engine::GameObject& root,
                                                         std::string_view skipName = {},
                                                         bool keepEmpty = false);
// Reads the renderer's material override, sets one vector property and writes the override back.
void SetRendererVector(engine::MeshRenderer& renderer, std::string_view property, const engine::Vec4& value);
