/*
 * Launches pellet fans, rockets and explosions on the shared battlefield and checks where they go,
 * whom they hurt and what they leave behind. Their prefabs are built in code: a template creates
 * the object and fills in its component's fields, then the test instantiates it, activates it and
 * steps simulated time. The hero's own shooting is off, so his bullets cannot disturb the counts
 * and health values.
 */
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Common/Scripts/Explosion.h"
#include "GameAssets/Weapons/Bullet/Scripts/Rocket.h"
#include "GameAssets/Weapons/Bullet/Scripts/Shot.h"

using namespace combattest;

namespace {

class ProjectileTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
    }
};

// The lambda captures its arguments by value, so the template stays usable after this function
// returns. Pellets are children of the root and enter _bullets in creation order, which lets the
// test tell odd from even by index.
engine::Template FanTemplate(int pellets, float maxAngle) {
    return engine::Template("fan", [pellets, maxAngle](engine::World& world) -> engine::GameObject& {
        auto& root = world.CreateObject("fan");
        auto& shot = root.AddComponent<Shot>();
        shot._maxAngle = maxAngle;
        for (int i = 0; i < pellets; ++i) {
            auto& pellet = world.CreateObject("pellet", &root);
            pellet.SetLayer(BULLET_LAYER);
            pellet.AddComponent<engine::Rigidbody>().SetUseGravity(false);
            auto& collider = pellet.AddComponent<engine::SphereCollider>();
            collider.SetRadius(0.1f);
            collider.SetIsTrigger(true);
            shot._bullets.emplace_back(&pellet.AddComponent<Bullet>());
        }
        return root;
    });
}

TEST_F(ProjectileTest, AFanAlternatesYawAndItsRootGoesWithTheLastPellet) {
    auto* root =
        world.Instantiate(FanTemplate(5, 20.f), engine::Vec3(0.f, 1.f, 0.f), engine::math::Identity());
    auto* shot = root->GetComponent<Shot>();
    // Copied before Activate, so the later checks do not depend on the shot component, which goes
    // away with its root.
    std::vector<engine::Ref<Bullet>> pellets = shot->_bullets;
    shot->Activate(root, 20.f, 3.f, engine::Vec3(0.f, 1.f, 100.f), 0.f, true, true);
    for (std::size_t i = 0; i < pellets.size(); ++i) {
        EXPECT_EQ(pellets[i]->Damage(), 3.f);
        EXPECT_FALSE(pellets[i]->IsCritical());
        EXPECT_FALSE(pellets[i]->IsEnemyBullet());
        // Pellet 0 is the one sent at the aim point, so the yaw limits do not apply to it.
        if (i == 0) continue;
        const float yaw = pellets[i]->transform().EulerAngles().y;
        // Brings angles above 180 to their negative equivalent: 350 becomes -10, which fits the
        // -20 to -1 range of the even pellets.
        const float signedYaw = yaw > 180.f ? yaw - 360.f : yaw;
        // Odd pellets turn between 1 and 20 degrees one way, even ones the same amount the other
        // way. The 1e-3 margin absorbs rounding in the conversion from rotation to Euler angles.
        if (i % 2 == 1) {
            EXPECT_GE(signedYaw, 1.f - 1e-3f);
            EXPECT_LE(signedYaw, 20.f + 1e-3f);
        } else {
            EXPECT_LE(signedYaw, -1.f + 1e-3f);
            EXPECT_GE(signedYaw, -20.f - 1e-3f);
        }
    }
    // The reference turns false once the object is destroyed, which the raw pointer could not
    // tell.
    engine::Ref<engine::GameObject> rootRef(root);
    Seconds(0.3f);
    // Pellet 0 climbs toward 2 above its aim; the others fly level along their facing.
    EXPECT_GT(pellets[0]->transform().Position().y, 1.f);
    EXPECT_GT(pellets[1]->transform().Position().x, 0.f);
    EXPECT_LT(pellets[2]->transform().Position().x, 0.f);
    EXPECT_TRUE(rootRef);
    // The two waits add up to 0.6 s, past the half second that a bullet lives, so the last pellet
    // has ended and taken the root with it.
    Seconds(0.3f);
    EXPECT_FALSE(rootRef);
}

engine::Template RocketTemplate(engine::LayerMask ignore) {
    return engine::Template("rocket", [ignore](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("rocket");
        object.SetLayer(BULLET_LAYER);
        object.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetRadius(0.2f);
        collider.SetIsTrigger(true);
        auto& explosion = object.AddComponent<Explosion>();
        explosion._explosionRadius = 2.f;
        auto& rocket = object.AddComponent<Rocket>();
        rocket._explosion = &explosion;
        rocket._explosionLayerMask = engine::LayerBit(ZOMBIE_LAYER);
        rocket._ignoreLayerMask = ignore;
        return object;
    });
}

TEST_F(ProjectileTest, ARocketFliesThroughIgnoredLayersAndExplodesOnTheRest) {
    // Speed 0 keeps both zombies at their distances. The neighbour at 11.5 is 1.5 from the target
    // at 10, inside the blast radius of 2, so one rocket takes 20 from each: 100 - 20 = 80.
    SetZombieTemplate(ZombieValues{.health = 100.f, .speed = 0.f});
    PlaceBot<TestBot>(1, 5.f);
    Zombie* target = Spawn(1, 10.f);
    Zombie* neighbour = Spawn(1, 11.5f);
    auto* object = world.Instantiate(RocketTemplate(engine::LayerBit(FENCE_LAYER)),
                                     engine::Vec3(0.f, 0.5f, 1.f), engine::math::Identity());
    object->GetComponent<Rocket>()->Activate(object, 30.f, 20.f, std::nullopt, 2.f, false, false);
    Seconds(0.5f);
    EXPECT_EQ(target->Health(), 80.f);
    EXPECT_EQ(neighbour->Health(), 80.f);

    // With no ignored layers the bot at 5 stops the rocket. The target is then about 5 away,
    // outside the radius of 2, and stays at 80.
    auto* blocked = world.Instantiate(RocketTemplate(engine::NO_LAYERS), engine::Vec3(0.f, 0.5f, 1.f),
                                      engine::math::Identity());
    blocked->GetComponent<Rocket>()->Activate(blocked, 30.f, 20.f, std::nullopt, 2.f, false, false);
    Seconds(0.5f);
    EXPECT_EQ(target->Health(), 80.f);
}

TEST_F(ProjectileTest, AnExplosionShakesTheCameraInGameOnlyAndLeavesAMarkOnTheGround) {
    int marks = 0;
    auto& object = world.CreateObject("boom");
    object.transform().SetPosition(engine::Vec3(0.f, 4.f, 10.f));
    auto& explosion = object.AddComponent<Explosion>();
    // The mark keeps the explosion's x and z but takes its height from the ground: 0.5 + 0.05 =
    // 0.55, although the blast itself is at 4.
    explosion._groundHeight = 0.5f;
    engine::Vec3 markAt{0.f};
    explosion._explosionHole = engine::Template("hole", [&](engine::World& w) -> engine::GameObject& {
        ++marks;
        return w.CreateObject("hole");
    });
    // The camera has to run once before its resting height is read, or the comparison would start
    // from a pose it has not yet taken.
    Frames(1);
    const float restY = shake->transform().LocalPosition().y;
    explosion.Explode(10.f, engine::LayerBit(ZOMBIE_LAYER));
    EXPECT_EQ(marks, 1);
    auto* hole = world.Find("hole");
    ASSERT_NE(hole, nullptr);
    markAt = hole->transform().Position();
    EXPECT_EQ(markAt, engine::Vec3(0.f, 0.55f, 10.f));
    Frames(5);
    EXPECT_EQ(shake->transform().LocalPosition().y, restY);  // the camera sits in the menu pose

    camera->SetInGameView();
    explosion.Explode(10.f, engine::LayerBit(ZOMBIE_LAYER));
    Frames(5);
    EXPECT_GT(shake->transform().LocalPosition().y, restY);
    // Half a second is enough for the shake to end, and it must return to exactly the resting
    // height, leaving no drift.
    Seconds(0.5f);
    EXPECT_EQ(shake->transform().LocalPosition().y, restY);
}

}  // namespace
