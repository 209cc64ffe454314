#pragma once

#include "GameAssets/Prefabs/Art/ArtData.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"

#include <string>
#include <vector>

namespace art {

// Humanoid models: zombies of every kind and the hero's skins, from the "characters" and "builds" records.
// Joints: body (at the feet; falls pivot here), hips, torso, head, arm_upper_L/R, arm_lower_L/R, hand_L/R,
// leg_upper_L/R, leg_lower_L/R, foot_L/R, plus weapon_L/R mounts on the hands. The model faces +z.
class CharacterPoser;

class CharacterModels {
public:
    // Look names of the registered zombie kinds, by kind number; empty for others.
    static std::string ZombieLookName(int zombieKind);
    static const std::vector<std::string>& ZombieLooks();

    // `variant` picks one of the look's colour "variants" (any number, wrapped); below 0 the base colours.
    static ModelDescription Describe(const ArtData& art, const std::string& look, int variant = -1);
    static int VariantCount(const ArtData& art, const std::string& look);
    static BuiltModel Build(engine::World& world, const ArtData& art, const std::string& look,
                            engine::GameObject* parent, const engine::Vec3& position = engine::Vec3(0.f),
                            const engine::Vec3& rotation = engine::Vec3(0.f));
    // Adds a poser to a built character with the look's gait and the state map it names
    // ("poseMap": "zombie" or "hero", from the "poseMaps" records).
    static CharacterPoser& AttachPoser(engine::GameObject& character, const ArtData& art,
                                       const std::string& look);
};

}  // namespace art
