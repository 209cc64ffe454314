/*
 * Follows a weapon's damage from the rounded roll, through the bullet that carries it, to the
 * zombie or bot it hits. The fixture puts a gun at height 1, two units ahead of the origin, with
 * its bullet template and speed set; each weapon test then picks a damage range, fires, and steps
 * time. The hero's shooting is disabled so that the bullets found in the world come from this gun.
 * The last test covers the grenade counter separately.
 */
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Weapons/Common/Scripts/GrenadeController.h"

#include "Engine/UI/Text.h"

using namespace combattest;

namespace {

TEST(DamageRollTest, RoundsHalvesToEven) {
    struct Case {
        float min, max;
        int expected;
    };
    // Minimum equals maximum, so the draw cannot matter and rounding alone is tested: 2.5 goes
    // down to 2, while 3.5 goes up to 4.
    const Case cases[] = {
        {2.5f, 2.5f, 2}, {3.5f, 3.5f, 4}, {-2.5f, -2.5f, -2}, {0.4f, 0.4f, 0}, {7.f, 7.f, 7}};
    engine::Random random(1);
    for (const Case& c : cases) EXPECT_EQ(RollDamage(random, c.min, c.max), c.expected) << c.min;
    // A range that stays below 0.5 rounds to 0 on every draw.
    for (int i = 0; i < 200; ++i) {
        const int roll = RollDamage(random, 0.f, 0.4f);
        EXPECT_EQ(roll, 0);
    }
}

class WeaponTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        auto& object = world.CreateObject("gun");
        object.transform().SetPosition(engine::Vec3(0.f, 1.f, 2.f));
        weapon = &object.AddComponent<Weapon>();
        weapon->_bulletPrefab = BulletTemplate();
        weapon->_bulletSpeed = 50.f;
        weapon->_id = "test";
    }
    // Relies on the world listing bullets with the newest last, since earlier shots may still be
    // in flight. Returns null when there are none.
    Bullet* LastBullet() {
        auto bullets = world.FindObjectsOfType<Bullet>();
        return bullets.empty() ? nullptr : bullets.back();
    }
    Weapon* weapon = nullptr;
};

TEST_F(WeaponTest, AWholeRangeAlwaysCritsAFractionalMaximumNever) {
    // A shot is critical when its rounded roll equals the maximum. With 6 to 6 that is certain.
    weapon->_minDamage = weapon->_maxDamage = 6.f;
    for (int i = 0; i < 5; ++i) {
        weapon->Shot(&weapon->gameObject(), std::nullopt, false);
        ASSERT_NE(LastBullet(), nullptr);
        EXPECT_TRUE(LastBullet()->IsCritical());
        EXPECT_EQ(LastBullet()->Damage(), 6.f);
    }
    // Rolls from 9 to 10.7 round to 9, 10 or 11, and none of these can equal 10.7, so no shot is
    // critical.
    weapon->_minDamage = 9.f;
    weapon->_maxDamage = 10.7f;
    for (int i = 0; i < 30; ++i) {
        weapon->Shot(&weapon->gameObject(), std::nullopt, false);
        EXPECT_FALSE(LastBullet()->IsCritical());
        EXPECT_EQ(LastBullet()->Damage(), std::round(LastBullet()->Damage()));
    }
}

TEST_F(WeaponTest, AZeroRollReachesTheZombieAsAMiss) {
    SetZombieTemplate(ZombieValues{.speed = 0.f});
    Zombie* zombie = Spawn(1, 10.f);
    // The roll always rounds to 0. The bullet still flies and hits, but the zombie shows "miss"
    // and keeps its 10 health.
    weapon->_minDamage = 0.f;
    weapon->_maxDamage = 0.4f;
    weapon->Shot(&weapon->gameObject(), std::nullopt, false);
    ASSERT_TRUE(backend.StepUntil([&] { return !world.FindObjectsOfType<DamageFXText>().empty(); }, 60));
    EXPECT_EQ(world.FindObjectsOfType<DamageFXText>()[0]->GetComponent<engine::TextMesh3D>()->Text(), "miss");
    EXPECT_EQ(zombie->Health(), 10.f);
}

TEST_F(WeaponTest, BulletsFlyAlongTheMuzzleOrToTwoAboveTheAimAndEndAfterHalfASecond) {
    weapon->_minDamage = weapon->_maxDamage = 1.f;
    weapon->Shot(&weapon->gameObject(), std::nullopt, false);
    Bullet* straight = LastBullet();
    Frames(6);
    ASSERT_NE(straight, nullptr);
    // The muzzle is at z 2, so the bullet must have covered more than 4 in six frames without
    // drifting in x or y.
    EXPECT_GT(straight->transform().Position().z, 2.f + 4.f);
    EXPECT_NEAR(straight->transform().Position().x, 0.f, 1e-4f);
    EXPECT_NEAR(straight->transform().Position().y, 1.f, 1e-4f);
    // An aim exactly 2 below the muzzle gives no direction: the bullet stays and expires.
    weapon->Shot(&weapon->gameObject(), engine::Vec3(0.f, -1.f, 2.f), false);
    Bullet* still = LastBullet();
    // Taken while the bullet exists, because the raw pointer must not be used once it has expired.
    engine::Ref<Bullet> stillRef(still);
    Frames(12);
    ASSERT_TRUE(stillRef);
    EXPECT_EQ(still->transform().Position(), engine::Vec3(0.f, 1.f, 2.f));
    Seconds(0.5f);
    EXPECT_FALSE(stillRef);
}

TEST_F(WeaponTest, AHeroBulletPassesThroughNonZombiesAndHitsOnlyTheFirstZombie) {
    SetZombieTemplate(ZombieValues{.health = 100.f, .speed = 0.f});
    auto& bot = PlaceBot<TestBot>(1, 5.f);
    // The zombies stand 0.2 apart, so the bullet can touch both almost at once. The sum 100 + 100
    // - 7 = 193 proves that exactly one was hurt, whichever it was.
    Zombie* first = Spawn(1, 10.f);
    Zombie* second = Spawn(1, 10.2f);
    weapon->_minDamage = weapon->_maxDamage = 7.f;
    weapon->Shot(&weapon->gameObject(), std::nullopt, false);
    Seconds(0.6f);
    EXPECT_TRUE(bot.hits.empty());
    EXPECT_EQ(first->Health() + second->Health(), 193.f);
}

TEST_F(WeaponTest, AnEnemyBulletHurtsABotAndEndsOnAnythingElse) {
    auto& bot = PlaceBot<TestBot>(1, 6.f);
    // The gun moves to z 10 and turns around, so it fires toward the hero's side and the bot at 6
    // is in its path.
    weapon->gameObject().transform().SetPosition(engine::Vec3(0.f, 0.5f, 10.f));
    weapon->gameObject().transform().SetRotation(engine::math::LookRotation(engine::Vec3(0.f, 0.f, -1.f)));
    weapon->_minDamage = weapon->_maxDamage = 4.f;
    weapon->Shot(&weapon->gameObject(), std::nullopt, true);
    Seconds(0.3f);
    ASSERT_EQ(bot.hits.size(), 1u);
    EXPECT_EQ(bot.hits[0], 4.f);
    // A plain wall in the way spends the bullet.
    auto& wall = world.CreateObject("wall");
    // The wall at 8 lies between the gun at 10 and the bot at 6, so the second bullet ends there
    // and the bot's hit count stays at 1.
    wall.transform().SetPosition(engine::Vec3(0.f, 0.f, 8.f));
    AddBox(wall, engine::Vec3(3.f, 3.f, 0.5f));
    weapon->Shot(&weapon->gameObject(), std::nullopt, true);
    Bullet* bullet = LastBullet();
    engine::Ref<Bullet> ref(bullet);
    Seconds(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(bot.hits.size(), 1u);
}

TEST_F(WeaponTest, TheGrenadeCounterPopsUpOnlyOnAChange) {
    auto& root = world.CreateObject("counter");
    auto& label = world.CreateObject("count", &root);
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("3");
    auto& counter = world.CreateObject("controller").AddComponent<GrenadeController>();
    counter._grenadesCountText = &text;
    counter._root = &root;
    root.SetActive(false);
    // The label already reads 3, so this is no change and the counter stays hidden.
    counter.UpdateView(3);
    EXPECT_FALSE(root.ActiveSelf());
    counter.UpdateView(2);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(text.GetText(), "2");
    Seconds(1.f);
    counter.UpdateView(1);
    // 1 + 1.05 = 2.05 s after the first change. Had the second change restarted the two seconds,
    // the counter would still show until 3 s.
    Seconds(1.05f);
    // Hidden two seconds after the first change, not extended by the second.
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(text.GetText(), "1");
}

}  // namespace
