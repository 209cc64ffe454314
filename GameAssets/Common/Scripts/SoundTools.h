#pragma once

#include <memory>

namespace engine {
class AudioClip;
class World;
}  // namespace engine

// Plays a clip through the game's 2D sound pool; an empty clip plays nothing.
void PlaySound2D(engine::World& world, const std::shared_ptr<const engine::AudioClip>& clip);
