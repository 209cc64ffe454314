/*
 * Checks the pickup models, the signs over reward carriers and the motion that pickups share. A
 * look name selects a model, a reward type number maps to such a name, and a Spinner in the built
 * object turns and bobs it by the time step it is given.
 */
#include "GameAssets/Prefabs/Art/PickupModels.h"

#include "ArtTestWorld.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameAssets/Prefabs/Art/Spinner.h"

#include <cmath>

namespace {

using arttest::ArtTest;

TEST_F(ArtTest, EveryPickupSpinsAndHasItsOwnModel) {
    for (const std::string& look : art::PickupModels::PickupLooks()) {
        engine::GameObject& pickup = art::PickupModels::Build(world, art, look, nullptr);
        EXPECT_EQ(pickup.Name(), look);
        EXPECT_NE(pickup.GetComponentInChildren<art::Spinner>(), nullptr) << look;
        const auto renderers = pickup.GetComponentsInChildren<engine::MeshRenderer>();
        EXPECT_GE(renderers.size(), 3u) << look;
        EXPECT_EQ(pickup.FindDescendant("pickup_box"), nullptr) << look << " fell back to the plain box";
    }
}

TEST_F(ArtTest, RewardTypesAndSignsHaveLooks) {
    for (int type = 1; type <= 9; ++type)
        EXPECT_FALSE(art::PickupModels::LookOfRewardType(type).empty()) << type;
    // Type 0 maps to an empty name, while 1 to 9 must each have a look.
    EXPECT_TRUE(art::PickupModels::LookOfRewardType(0).empty());
    engine::GameObject& zombie = world.CreateObject("zombie");
    for (const char* sign : {"money", "health", "hammer"}) {
        engine::GameObject& s = art::PickupModels::BuildRewardSign(world, art, sign, &zombie);
        EXPECT_EQ(s.Parent(), &zombie);
        EXPECT_GT(s.transform().LocalPosition().y, 1.5f);
    }
}

TEST_F(ArtTest, SpinnerTurnsAndBobsAroundItsStartHeight) {
    engine::GameObject& object = world.CreateObject("coin");
    object.transform().SetLocalPosition(engine::Vec3(0.f, 1.f, 0.f));
    auto& spinner = object.AddComponent<art::Spinner>();
    spinner.DegreesPerSecond = 90.f;
    spinner.BobHeight = 0.2f;
    spinner.Spin(1.f);
    const engine::Vec3 forward = object.transform().LocalRotation() * engine::math::Forward;
    // 90 degrees in one second is a quarter turn, which puts forward on the x axis; abs accepts
    // either direction.
    EXPECT_NEAR(std::abs(forward.x), 1.f, 1e-4f);
    // Uneven steps adding up to 3.7 s catch a bob that drifts away from the start height of 1.
    for (int i = 0; i < 100; ++i) {
        spinner.Spin(0.037f);
        EXPECT_NEAR(object.transform().LocalPosition().y, 1.f, 0.2001f);
    }
    const engine::Quat before = object.transform().LocalRotation();
    // Negative and NaN steps must change nothing; a NaN in the rotation would also fail the
    // comparison, as NaN equals nothing.
    spinner.Spin(-1.f);
    spinner.Spin(NAN);
    EXPECT_EQ(object.transform().LocalRotation(), before);
}

}  // namespace
