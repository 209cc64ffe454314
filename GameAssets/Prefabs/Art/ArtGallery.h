#pragma once

#include "GameAssets/Prefabs/Art/ArtData.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace art {

// Scenes for checking the look: every model side by side, and the street as the game shows it.
class ArtGallery {
public:
    // "lineup" (all characters facing the camera, in several poses), "street" (the game's view: hero behind
    // the sandbags, zombies down the lanes, pick-ups and effects), "props" (barricade damage looks, weapons,
    // pick-ups).
    static const std::vector<std::string>& SceneNames();
    // Builds the scene with its camera and lighting; false for an unknown name.
    static bool Build(engine::World& world, const ArtData& art, const std::string& scene);

    // One hero skin with all its weapons (only the pistol shown) and a poser, facing +z.
    static engine::GameObject& BuildHero(engine::World& world, const ArtData& art, const std::string& skin,
                                         engine::GameObject* parent, const engine::Vec3& position);
    // One zombie with its poser showing `routine`, facing -z (toward the hero).
    static engine::GameObject& BuildZombie(engine::World& world, const ArtData& art, const std::string& look,
                                           engine::GameObject* parent, const engine::Vec3& position,
                                           const std::string& routine, float phase = 0.f);
};

}  // namespace art
