#include "GameAssets/Prefabs/Art/CharacterDresser.h"

#include "ArtTestWorld.h"
#include "GameAssets/Prefabs/Art/CharacterModels.h"
#include "GameAssets/Prefabs/Art/CharacterPoser.h"

namespace {

using arttest::ArtTest;

TEST_F(ArtTest, ZombiesGetPoserHiddenSignsAndTheirKindsPieces) {
    for (const std::string& look : art::CharacterModels::ZombieLooks()) {
        engine::GameObject& root = world.CreateObject(look);
        const art::ZombieDress dress = art::CharacterDresser::DressZombie(world, art, look, root);
        ASSERT_TRUE(dress.Poser) << look;
        EXPECT_EQ(&dress.Poser->gameObject(), &root);
        for (const auto* sign : {&dress.MoneySign, &dress.HealthSign, &dress.HammerSign}) {
            ASSERT_TRUE(*sign) << look;
            EXPECT_FALSE((*sign)->ActiveSelf()) << look;
            EXPECT_GT((*sign)->transform().LocalPosition().y, dress.Height) << look;
        }
        EXPECT_EQ(static_cast<bool>(dress.Barrel), look == "Courier") << look;
        EXPECT_EQ(static_cast<bool>(dress.Muzzle), look == "Soldier") << look;
        EXPECT_GT(dress.Height, 1.5f) << look;
    }
    engine::GameObject& giant = world.CreateObject("giant");
    engine::GameObject& casual = world.CreateObject("casual");
    EXPECT_GT(art::CharacterDresser::DressZombie(world, art, "Giant", giant).Height,
              art::CharacterDresser::DressZombie(world, art, "Casual", casual).Height + 0.5f);
}

TEST_F(ArtTest, HeroesCarryEveryWeaponInBothHandsWithOnlyThePistolShown) {
    engine::GameObject& skin = world.CreateObject("skin");
    const art::HeroDress dress = art::CharacterDresser::DressHero(world, art, "skin_2", skin);
    for (const char* weapon : {"pistol", "automat", "shotgun", "rpg"}) {
        ASSERT_TRUE(dress.RightHand.at(weapon)) << weapon;
        ASSERT_TRUE(dress.LeftHand.at(weapon)) << weapon;
        EXPECT_TRUE(dress.Muzzles.at(weapon)) << weapon;
        EXPECT_EQ(dress.RightHand.at(weapon)->ActiveSelf(), std::string(weapon) == "pistol");
        EXPECT_FALSE(dress.LeftHand.at(weapon)->ActiveSelf());
        EXPECT_TRUE(dress.RightHand.at(weapon)->IsChildOf(*dress.Model.Joint("hand_R")));
        EXPECT_TRUE(dress.LeftHand.at(weapon)->IsChildOf(*dress.Model.Joint("hand_L")));
    }
    ASSERT_TRUE(dress.GrenadeMarker);
    EXPECT_FALSE(dress.GrenadeMarker->ActiveSelf());
    EXPECT_TRUE(dress.Poser);
}

}  // namespace
