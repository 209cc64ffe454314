/*
 * Checks what dressing adds to a plain object: a posed character model plus the handles the game
 * uses later, such as signs, weapons, a grenade marker and a shield bubble. Dressing returns these
 * handles in a struct, with the optional ones empty where a kind has no such piece. The last test
 * edits a copy of the art data and reads it back, showing that colours and scale come from the
 * data.
 */
#include "GameAssets/Prefabs/Art/CharacterDresser.h"

#include "ArtTestWorld.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameAssets/Prefabs/Art/CharacterModels.h"
#include "GameAssets/Prefabs/Art/CharacterPoser.h"
#include "GameAssets/Prefabs/Art/DamageTextLook.h"

namespace {

using arttest::ArtTest;

TEST_F(ArtTest, ZombiesGetPoserHiddenSignsAndTheirKindsPieces) {
    for (const std::string& look : art::CharacterModels::ZombieLooks()) {
        engine::GameObject& root = world.CreateObject(look);
        const art::ZombieDress dress = art::CharacterDresser::DressZombie(world, art, look, root);
        ASSERT_TRUE(dress.Poser) << look;
        EXPECT_EQ(&dress.Poser->gameObject(), &root);
        // Signs are built hidden, and each must sit above the figure's own height, or it would be
        // drawn inside the head once shown.
        for (const auto* sign : {&dress.MoneySign, &dress.HealthSign, &dress.HammerSign}) {
            ASSERT_TRUE(*sign) << look;
            EXPECT_FALSE((*sign)->ActiveSelf()) << look;
            EXPECT_GT((*sign)->transform().LocalPosition().y, dress.Height) << look;
        }
        // Both directions are checked: the barrel and the muzzle exist for their one kind and are
        // empty for the others, so code that uses them has to test first.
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
        // All weapons exist from the start and are switched by activity. Only the right-hand
        // pistol begins active; the left hand shows nothing.
        EXPECT_EQ(dress.RightHand.at(weapon)->ActiveSelf(), std::string(weapon) == "pistol");
        EXPECT_FALSE(dress.LeftHand.at(weapon)->ActiveSelf());
        // Hanging below the hand joints is what makes the weapons follow the poses.
        EXPECT_TRUE(dress.RightHand.at(weapon)->IsChildOf(*dress.Model.Joint("hand_R")));
        EXPECT_TRUE(dress.LeftHand.at(weapon)->IsChildOf(*dress.Model.Joint("hand_L")));
    }
    ASSERT_TRUE(dress.GrenadeMarker);
    EXPECT_FALSE(dress.GrenadeMarker->ActiveSelf());
    EXPECT_TRUE(dress.Poser);
}

}  // namespace

namespace {

using arttest::ArtTest;

TEST_F(ArtTest, ShieldBubbleIsSeeThroughAndGlows) {
    engine::GameObject& hero = world.CreateObject("hero");
    engine::GameObject& bubble = art::CharacterDresser::BuildShieldBubble(world, art, &hero);
    auto* renderer = bubble.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Alpha below 0.9 lets the hero show through, and a shadow would give the bubble away as a
    // solid ball.
    EXPECT_LT(renderer->FinalColor().a, 0.9f);
    EXPECT_GT(renderer->Emission().b, 0.f);
    EXPECT_FALSE(renderer->CastShadows());
}

TEST_F(ArtTest, LooksFollowTheDataFile) {
    // A designer's edit of art.json changes the model without code changes.
    engine::Json edited = art.Root();
    // The edits go into a copy, so the fixture's own data keeps its defaults and can serve for
    // comparison at the end. The hex text #00ff00 has to arrive as the colour (0, 1, 0, 1) on the
    // chest.
    edited["characters"]["Casual"]["colors"]["shirt"] = "#00ff00";
    edited["characters"]["Casual"]["scale"] = 2.0;
    edited["damageText"]["critical"] = "#0000ff";
    const art::ArtData changed(edited);
    const art::ModelDescription casual = art::CharacterModels::Describe(changed, "Casual");
    EXPECT_FLOAT_EQ(casual.Scale, 2.f);
    for (const auto& part : casual.Parts)
        if (part.Name == "chest") {
            EXPECT_EQ(part.Color, engine::Vec4(0.f, 1.f, 0.f, 1.f));
        }
    EXPECT_EQ(art::DamageTextLook::Read(changed).Critical, engine::Vec4(0.f, 0.f, 1.f, 1.f));
    EXPECT_GT(art::DamageTextLook::Read(art).Critical.r, 0.8f);  // red criticals by default
}

}  // namespace
