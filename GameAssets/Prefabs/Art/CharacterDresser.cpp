/*
 * Turns art records into dressed scene objects: a body, a poser that drives its joints, and
 * handles to the pieces that gameplay toggles or aims from. Both character routines open a
 * World::BuildScope first, build the body beneath the given root, look joints up by name in the
 * built model, and hang signs or weapons on what they find. The results come back in a ZombieDress
 * or HeroDress, whose fields are Refs into the scene. The shield bubble is a separate single part
 * with no body behind it.
 */
#include "GameAssets/Prefabs/Art/CharacterDresser.h"

#include "Engine/Core/World.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/CharacterModels.h"
#include "GameAssets/Prefabs/Art/CharacterPoser.h"
#include "GameAssets/Prefabs/Art/PickupModels.h"
#include "GameAssets/Prefabs/Art/WeaponModels.h"

namespace art {

namespace {
// Measures in world space, so a scaled model reports its scaled height; the added 0.35 is
// multiplied by the root's scale for the same reason. Without a head joint or a root, the answer
// is 2, the same as ZombieDress::Height's default.
float HeadTop(const BuiltModel& model) {
    engine::GameObject* head = model.Joint("head");
    engine::GameObject* root = model.Root.Get();
    if (head == nullptr || root == nullptr) return 2.f;
    return head->transform().Position().y - root->transform().Position().y +
           0.35f * root->transform().LossyScale().y;
}
}  // namespace

ZombieDress CharacterDresser::DressZombie(engine::World& world, const ArtData& art, const std::string& look,
                                          engine::GameObject& zombieRoot, int variant) {
    engine::World::BuildScope scope(world);
    ZombieDress dress;
    dress.Model = ModelBuilder::Build(world, CharacterModels::Describe(art, look, variant), &zombieRoot);
    dress.Poser = &CharacterModels::AttachPoser(zombieRoot, art, look);
    dress.Height = HeadTop(dress.Model);
    // Reads dress.Height, so the signs must be built after HeadTop has run. With a height of 1.8,
    // a sign sits at y 2.25 under the zombie's root.
    auto sign = [&](const char* kind) {
        engine::GameObject& s = PickupModels::BuildRewardSign(world, art, kind, &zombieRoot);
        s.transform().SetLocalPosition(engine::Vec3(0.f, dress.Height + 0.45f, 0.f));
        s.SetActive(false);
        return engine::Ref<engine::GameObject>(&s);
    };
    dress.MoneySign = sign("money");
    dress.HealthSign = sign("health");
    dress.HammerSign = sign("hammer");
    dress.Barrel = dress.Model.Joint("barrel");
    dress.Muzzle = dress.Model.Joint("gun_muzzle");
    return dress;
}

HeroDress CharacterDresser::DressHero(engine::World& world, const ArtData& art, const std::string& skin,
                                      engine::GameObject& skinRoot) {
    engine::World::BuildScope scope(world);
    HeroDress dress;
    dress.Model = CharacterModels::Build(world, art, skin, &skinRoot);
    for (const std::string& weapon : WeaponModels::WeaponLooks()) {
        if (weapon == "grenade") continue;
        for (bool left : {false, true}) {
            BuiltModel gun = WeaponModels::Build(world, art, weapon,
                                                 dress.Model.Joint(left ? "weapon_L" : "weapon_R"), left);
            // Both hands receive a copy of the weapon, but just the right-hand pistol starts
            // active, so a hero begins with one gun showing.
            gun.Root->SetActive(!left && weapon == "pistol");
            (left ? dress.LeftHand : dress.RightHand)[weapon] = gun.Root;
            (left ? dress.LeftMuzzles : dress.Muzzles)[weapon] = gun.Joint("muzzle");
        }
    }
    // A skin without a right hand joint leaves GrenadePoint and GrenadeMarker empty.
    if (engine::GameObject* hand = dress.Model.Joint("hand_R")) {
        engine::GameObject& point = world.CreateObject("grenade_point", hand);
        point.transform().SetLocalPosition(engine::Vec3(0.f, -0.12f, 0.f));
        dress.GrenadePoint = &point;
        BuiltModel marker = WeaponModels::Build(world, art, "grenade", &point);
        marker.Root->SetName("grenade_marker");
        marker.Root->SetActive(false);
        dress.GrenadeMarker = marker.Root;
    }
    dress.Poser = &CharacterModels::AttachPoser(skinRoot, art, skin);
    return dress;
}

engine::GameObject& CharacterDresser::BuildShieldBubble(engine::World& world, const ArtData& art,
                                                        engine::GameObject* parent) {
    const engine::Json& record = art.Section("shield");
    const float radius = design::Float(record, "radius", 1.1f);
    ModelPart bubble;
    bubble.Name = "shield_bubble";
    bubble.Shape = PartShape::Sphere;
    bubble.Size = engine::Vec3(radius * 2.f);
    // Size is a diameter while the record gives a radius: 1.1 makes a sphere 2.2 wide, centred at
    // y 0.935, so its bottom dips slightly below the parent's origin.
    bubble.Offset = engine::Vec3(0.f, radius * 0.85f, 0.f);
    bubble.Color = design::Color(record, "color", engine::Vec4(0.45f, 0.75f, 1.f, 0.28f));
    bubble.Emission = design::Color(record, "emission", engine::Vec4(0.1f, 0.29f, 0.54f, 1.f));
    bubble.Transparent = true;
    return ModelBuilder::BuildPart(world, bubble, parent);
}

}  // namespace art
