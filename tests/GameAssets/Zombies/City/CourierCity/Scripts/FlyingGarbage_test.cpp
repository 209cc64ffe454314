/*
 * Covers the life of a thrown barrel: held by a carrier, released by Activate, then removed by one
 * of two timers. While held it is kinematic and follows its carrier; once thrown it has no parent
 * and moves by its own velocity. A miss is removed after the flight lifetime, a hit after the
 * shorter spent lifetime.
 */
#include "GameAssets/Zombies/City/CourierCity/Scripts/FlyingGarbage.h"
#include "GameAssets/CombatFixture.h"

using namespace combattest;

namespace {

class FlyingGarbageTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        MakeBarrel(engine::Vec3(3.f, 0.f, 12.f));
    }
    // A barrel held 1 ahead and 1 up by a carrier that faces the hero.
    void MakeBarrel(engine::Vec3 carrierPosition) {
        carrier = &world.CreateObject("carrier");
        carrier->transform().SetPosition(carrierPosition);
        // Facing -z turns the barrel's local offset around: a carrier at (3, 0, 12) holds it at
        // (3, 1, 11).
        carrier->transform().SetRotation(engine::math::LookRotation(engine::Vec3(0.f, 0.f, -1.f)));
        auto& object = world.CreateObject("barrel", carrier);
        object.transform().SetLocalPosition(engine::Vec3(0.f, 1.f, 1.f));
        body = &AddKinematicBody(object);
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetRadius(0.3f);
        collider.SetIsTrigger(true);
        barrel = &object.AddComponent<FlyingGarbage>();
        barrel->_speed = 200.f;
        // The two lifetimes differ so that the tests can tell which timer removed the barrel.
        barrel->_flightLifetime = 4.f;
        barrel->_spentLifetime = 2.f;
    }

    engine::GameObject* carrier = nullptr;
    engine::Rigidbody* body = nullptr;
    FlyingGarbage* barrel = nullptr;
};

TEST_F(FlyingGarbageTest, AThrownBarrelLeavesItsCarrierWhereItIsAndFliesAtSpeedTimesTheStep) {
    for (float step : {0.02f, 0.01f}) {
        SCOPED_TRACE(step);
        // Barrel and carrier are removed separately, because a thrown barrel is no longer the
        // carrier's child. The frame that follows lets both go before new ones are made.
        barrel->DesroyGarbage();
        carrier->Destroy();
        Frames(1);
        MakeBarrel(engine::Vec3(3.f, 0.f, 12.f));
        // Set before the throw, since the speed depends on the step: 200 * 0.02 gives 4, and 200 *
        // 0.01 gives 2.
        world.Time().SetFixedDeltaTime(step);
        const engine::Vec3 start = barrel->transform().Position();
        barrel->Activate(engine::Vec3(0.f, 0.f, -1.f));
        EXPECT_TRUE(barrel->IsActive());
        EXPECT_EQ(barrel->gameObject().Parent(), nullptr);
        EXPECT_EQ(barrel->transform().Position(), start);
        EXPECT_FALSE(body->IsKinematic());
        // A second throw changes nothing.
        barrel->Activate(engine::Vec3(1.f, 0.f, 0.f));
        Frames(2);
        const engine::Vec3 velocity = body->Velocity();
        EXPECT_NEAR(velocity.z, -200.f * step, 1e-3f);
        EXPECT_NEAR(velocity.x, 0.f, 1e-4f);
        EXPECT_LT(barrel->transform().Position().z, start.z);
        // The carrier walking on does not take the barrel along.
        carrier->transform().SetPosition(engine::Vec3(-3.f, 0.f, 20.f));
        Frames(1);
        EXPECT_NEAR(barrel->transform().Position().x, start.x, 1e-3f);
    }
}

TEST_F(FlyingGarbageTest, AMissedBarrelIsRemovedAfterItsFlightTime) {
    // Thrown away from the hero: it never hits anything.
    barrel->Activate(engine::Vec3(0.f, 0.f, 1.f));
    const engine::Ref<FlyingGarbage> thrown(barrel);
    // 3.8 s is just short of the 4 s flight lifetime, and the further 0.4 s goes past it.
    Seconds(3.8f);
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(thrown->IsActive());
    Seconds(0.4f);
    EXPECT_FALSE(thrown);
    EXPECT_FALSE(hero->MovementBlocked());
}

TEST_F(FlyingGarbageTest, OnlyAThrownBarrelKnocksTheHeroDownAndIsThenRemovedSoon) {
    for (bool thrown : {false, true}) {
        SCOPED_TRACE(thrown);
        hero->Restore();
        barrel->DesroyGarbage();
        carrier->Destroy();
        Frames(1);
        // Held right where the hero stands.
        MakeBarrel(engine::Vec3(0.f, 0.f, 1.f));
        // Without speed the barrel stays over the hero at the origin, so being thrown is the sole
        // difference between the rounds.
        barrel->_speed = 0.f;
        if (thrown) barrel->Activate(engine::Vec3(0.f, 0.f, -1.f));
        Frames(3);
        EXPECT_EQ(hero->MovementBlocked(), thrown);
        // False in both rounds for different reasons: one barrel was never thrown, the other was
        // spent by its hit.
        EXPECT_FALSE(barrel->IsActive());
        const engine::Ref<FlyingGarbage> kept(barrel);
        // 2.2 s is past the spent lifetime of 2 but well before the flight lifetime of 4, so the
        // removal must come from the hit.
        Seconds(2.2f);
        EXPECT_EQ(static_cast<bool>(kept), !thrown);
    }
}

}  // namespace
