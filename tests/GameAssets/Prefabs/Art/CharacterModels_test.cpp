/*
 * Checks the models of zombies, heroes and weapons at two levels. Describe turns art data into a
 * list of parts without touching the world, and Build creates objects from such a description,
 * with joints that can be looked up by name. Tests on colours, sizes and scale use the
 * description; those on hierarchy and renderers use the built model. Unknown names and empty data
 * must still give a complete figure, because the poser and the game look for the joints.
 */
#include "GameAssets/Prefabs/Art/CharacterModels.h"
#include "GameAssets/Prefabs/Art/PoseLibrary.h"

#include "ArtTestWorld.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameAssets/Prefabs/Art/PartLook.h"
#include "GameAssets/Prefabs/Art/WeaponModels.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

using arttest::ArtTest;

// Joins the zombie looks from the code with the three hero skins, so a newly listed zombie kind is
// covered by the parameterised test without a change here.
std::vector<std::string> AllLooks() {
    std::vector<std::string> looks = art::CharacterModels::ZombieLooks();
    for (const char* skin : {"skin_1", "skin_2", "skin_3"}) looks.emplace_back(skin);
    return looks;
}

class CharacterLookTest : public ArtTest, public ::testing::WithParamInterface<std::string> {};

// Each joint must be found by the model's own lookup and by a search of the hierarchy, and both
// must give the same object. Two objects with one joint name could make them disagree.
TEST_P(CharacterLookTest, BuildsEveryJointAndARendererPerPart) {
    engine::GameObject& holder = world.CreateObject("holder");
    const art::BuiltModel model = art::CharacterModels::Build(world, art, GetParam(), &holder);
    ASSERT_TRUE(model.Root);
    EXPECT_EQ(model.Root->Parent(), &holder);
    for (const std::string_view name : art::JOINT_NAMES) {
        const std::string joint(name);
        engine::GameObject* found = model.Joint(joint);
        ASSERT_NE(found, nullptr) << joint;
        EXPECT_EQ(model.Root->FindDescendant(joint), found) << joint;
    }
    EXPECT_GT(model.Parts.size(), 20u);
    for (const auto& part : model.Parts) {
        ASSERT_TRUE(part);
        EXPECT_NE(part->GetComponent<engine::MeshRenderer>(), nullptr) << part->Name();
        // The two components are checked on every part, so a part without a renderer or without
        // its look is reported by name.
        EXPECT_NE(part->GetComponent<art::PartLook>(), nullptr) << part->Name();
    }
}

// The look itself becomes the test's name. GoogleTest accepts only letters, digits and underscores
// there, so a look with a space or a dash would need converting first.
INSTANTIATE_TEST_SUITE_P(AllLooks, CharacterLookTest, ::testing::ValuesIn(AllLooks()),
                         [](const auto& test) { return test.param; });

TEST_F(ArtTest, ZombieKindsHaveTheirOwnLooks) {
    // Distinct looks: no two kinds share the chest colour and width.
    std::set<std::array<float, 4>> seen;
    for (const std::string& look : art::CharacterModels::ZombieLooks()) {
        const art::ModelDescription d = art::CharacterModels::Describe(art, look);
        const auto chest =
            std::find_if(d.Parts.begin(), d.Parts.end(), [](const auto& p) { return p.Name == "chest"; });
        // The search must have found a chest before the iterator is used on the next line.
        ASSERT_NE(chest, d.Parts.end());
        // Insert reports false when the same colour and width are already in the set, which names
        // the second of two kinds that look alike.
        EXPECT_TRUE(seen.insert({chest->Color.r, chest->Color.g, chest->Color.b, chest->Size.x}).second)
            << look;
    }
    // Ten entries match the ten numbered kinds, so adding a kind means changing this number too.
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(ArtTest, KindSpecificProps) {
    struct Case {
        const char* look;
        const char* part;
    };
    const Case cases[] = {{"Courier", "barrel_body"}, {"Soldier", "helmet"},  {"Soldier", "gun_receiver"},
                          {"Healer", "cross_v"},      {"Summoner", "glow_R"}, {"Necromancer", "staff_skull"},
                          {"Summon", "rib_1"},        {"Burrito", "band_1"},  {"skin_1", "backpack"}};
    for (const Case& c : cases) {
        // Each prop is looked up by its part name in a built model, so renaming a part in the data
        // breaks the case here.
        const art::BuiltModel model = art::CharacterModels::Build(world, art, c.look, nullptr);
        EXPECT_NE(model.FindPart(c.part), nullptr) << c.look << " " << c.part;
    }
    // The courier's barrel hangs from one joint, so the game can remove it at once.
    const art::BuiltModel courier = art::CharacterModels::Build(world, art, "Courier", nullptr);
    ASSERT_NE(courier.Joint("barrel"), nullptr);
    // The barrel's body must be a direct child of the barrel joint; hung from the chest, it would
    // stay behind when the joint is removed.
    EXPECT_EQ(courier.FindPart("barrel_body")->Parent(), courier.Joint("barrel"));
}

TEST_F(ArtTest, GiantIsBiggerAndGlowsComeFromTheData) {
    EXPECT_GT(art::CharacterModels::Describe(art, "Giant").Scale, 1.2f);
    const art::ModelDescription summoner = art::CharacterModels::Describe(art, "Summoner");
    const auto glow = std::find_if(summoner.Parts.begin(), summoner.Parts.end(),
                                   [](const auto& p) { return p.Name == "glow_L"; });
    ASSERT_NE(glow, summoner.Parts.end());
    // The three emission channels are summed, so the glow may have any hue as long as it is bright
    // enough.
    EXPECT_GT(glow->Emission.r + glow->Emission.g + glow->Emission.b, 0.5f);
}

TEST_F(ArtTest, UnknownLookOrMissingDataStillBuildsAFigure) {
    const art::ArtData empty;
    // The cast gives both pointers the same const type, which the braced list needs. One pass has
    // real data and an unknown name, the other has no data at all.
    for (const art::ArtData* data : {static_cast<const art::ArtData*>(&art), &empty}) {
        const art::BuiltModel model = art::CharacterModels::Build(world, *data, "NoSuchLook", nullptr);
        for (const std::string_view joint : art::JOINT_NAMES)
            EXPECT_NE(model.Joint(std::string(joint)), nullptr);
    }
    // Look numbers start at 1. Zero and 11 lie just outside the range and give an empty name
    // instead of a neighbour's.
    EXPECT_EQ(art::CharacterModels::ZombieLookName(0), "");
    EXPECT_EQ(art::CharacterModels::ZombieLookName(1), "Casual");
    EXPECT_EQ(art::CharacterModels::ZombieLookName(10), "Necromancer");
    EXPECT_EQ(art::CharacterModels::ZombieLookName(11), "");
}

TEST_F(ArtTest, WeaponsHaveAMuzzleAndLeftTwinsAreMirrored) {
    // Every weapon needs a muzzle joint, whatever its look.
    for (const std::string& look : art::WeaponModels::WeaponLooks()) {
        const art::BuiltModel right = art::WeaponModels::Build(world, art, look, nullptr);
        EXPECT_NE(right.Joint("muzzle"), nullptr) << look;
        EXPECT_FALSE(right.Parts.empty()) << look;
    }
    const art::ModelDescription right = art::WeaponModels::Describe(art, "rpg");
    const art::ModelDescription left = art::WeaponModels::Describe(art, "rpg", true);
    // The sizes must match before the loop, which reads both lists with one index.
    ASSERT_EQ(right.Parts.size(), left.Parts.size());
    for (std::size_t i = 0; i < right.Parts.size(); ++i) {
        // Mirroring flips only the side: a part 0.1 to the right moves to 0.1 on the left and
        // stays as far forward as before.
        EXPECT_FLOAT_EQ(left.Parts[i].Offset.x, -right.Parts[i].Offset.x);
        EXPECT_FLOAT_EQ(left.Parts[i].Offset.z, right.Parts[i].Offset.z);
    }
    EXPECT_EQ(art::WeaponModels::LookOfWeaponType(1), "pistol");
    EXPECT_EQ(art::WeaponModels::LookOfWeaponType(4), "rpg");
    // Type 0 names no weapon look of its own and falls back to the pistol.
    EXPECT_EQ(art::WeaponModels::LookOfWeaponType(0), "pistol");
}

TEST_F(ArtTest, PaletteKeysAndColoursResolve) {
    const engine::Json palette = {{"skin", "#ff0000"}};
    // A colour text may be a palette key or a hex value. Anything else, like nope here, gives the
    // fallback passed as the last argument.
    EXPECT_EQ(art::ArtData::Color("skin", palette, engine::Vec4(0.f)), engine::Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(art::ArtData::Color("#00ff00", palette, engine::Vec4(0.f)), engine::Vec4(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(art::ArtData::Color("nope", palette, engine::Vec4(0.5f)), engine::Vec4(0.5f));
    // Reading a part resolves its colour through the same palette, so skin becomes red here too.
    const art::ModelPart part =
        art::ArtData::Part({{"shape", "cone"}, {"joint", "head"}, {"color", "skin"}}, palette);
    EXPECT_EQ(part.Shape, art::PartShape::Cone);
    EXPECT_EQ(part.Joint, "head");
    EXPECT_EQ(part.Color, engine::Vec4(1.f, 0.f, 0.f, 1.f));
}

}  // namespace

namespace {

using arttest::ArtTest;

TEST_F(ArtTest, ColourVariantsChangeOnlyColours) {
    const int count = art::CharacterModels::VariantCount(art, "Casual");
    // At least three variants are needed for the comparison below to mean something.
    ASSERT_GT(count, 2);
    const art::ModelDescription base = art::CharacterModels::Describe(art, "Casual");
    std::set<std::array<float, 3>> shirts;
    for (int v = 0; v < count; ++v) {
        const art::ModelDescription variant = art::CharacterModels::Describe(art, "Casual", v);
        // Equal part counts let the sizes be compared by index, and equal sizes show that a
        // variant recolours the figure without reshaping it.
        ASSERT_EQ(variant.Parts.size(), base.Parts.size());
        for (std::size_t i = 0; i < base.Parts.size(); ++i)
            EXPECT_EQ(variant.Parts[i].Size, base.Parts[i].Size);
        for (const auto& p : variant.Parts)
            if (p.Name == "chest") shirts.insert({p.Color.r, p.Color.g, p.Color.b});
    }
    // The set keeps one entry per distinct shirt, so its size equals the count only if no two
    // variants share a chest colour.
    EXPECT_EQ(static_cast<int>(shirts.size()), count);
    // Wrapped, not out of range.
    EXPECT_EQ(art::CharacterModels::Describe(art, "Casual", count).Parts[1].Color,
              art::CharacterModels::Describe(art, "Casual", 0).Parts[1].Color);
    // A kind without variants reports 0, and asking it for variant 3 must still give the normal
    // figure. Wrapping by a count of 0 would be a division by zero.
    EXPECT_EQ(art::CharacterModels::VariantCount(art, "Giant"), 0);
    EXPECT_EQ(art::CharacterModels::Describe(art, "Giant", 3).Parts.size(),
              art::CharacterModels::Describe(art, "Giant").Parts.size());
}

}  // namespace
